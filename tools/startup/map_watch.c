// Starts a program and reports how long it took until its first top-level window was mapped, and
// its resident memory a given time after the start.
//
//   map_watch RSS_AFTER_MS PROGRAM [ARGS...]
//
// Prints "map_ms=<float> rss_kb=<int>" and ends the program. The root window's substructure is
// watched before the program starts, so no map is missed and nothing is polled.
#define _GNU_SOURCE
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <poll.h>

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, (uint16_t)strlen(name), name), NULL);
  xcb_atom_t atom = r ? r->atom : XCB_ATOM_NONE;
  free(r);
  return atom;
}

// The _NET_WM_PID of a window, or -1.
static long WindowPid(xcb_connection_t* c, xcb_atom_t pidAtom, xcb_window_t window) {
  xcb_get_property_reply_t* r = xcb_get_property_reply(
      c, xcb_get_property(c, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), NULL);
  long pid = -1;
  if (r && r->format == 32 && xcb_get_property_value_length(r) == 4)
    pid = *(uint32_t*)xcb_get_property_value(r);
  free(r);
  return pid;
}

static long RssKb(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* f = fopen(path, "r");
  if (!f) return -1;
  char line[256];
  long kb = -1;
  while (fgets(line, sizeof line, f))
    if (sscanf(line, "VmRSS: %ld", &kb) == 1) break;
  fclose(f);
  return kb;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: %s RSS_AFTER_MS PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  const double rssAfter = atof(argv[1]);
  xcb_connection_t* c = xcb_connect(NULL, NULL);
  if (xcb_connection_has_error(c)) {
    fprintf(stderr, "map_watch: no X display\n");
    return 2;
  }
  xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
  xcb_atom_t pidAtom = Atom(c, "_NET_WM_PID");
  xcb_flush(c);

  const double start = Now();
  pid_t child = fork();
  if (child == 0) {
    execvp(argv[2], argv + 2);
    perror("map_watch: exec");
    _exit(127);
  }
  double mapped = -1;
  struct pollfd fd = {xcb_get_file_descriptor(c), POLLIN, 0};
  while (mapped < 0) {
    const double left = start + 20000 - Now();
    if (left <= 0) break;
    xcb_generic_event_t* event = xcb_poll_for_event(c);
    if (!event) {
      if (xcb_connection_has_error(c)) break;
      poll(&fd, 1, (int)left + 1);
      continue;
    }
    if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
      const double at = Now();
      xcb_map_notify_event_t* map = (xcb_map_notify_event_t*)event;
      // A window manager's frame carries no pid: then the first plain top-level window counts.
      if (!map->override_redirect) {
        const long pid = WindowPid(c, pidAtom, map->window);
        if (pid == child || pid == -1) mapped = at - start;
      }
    }
    free(event);
  }
  const double rssAt = start + rssAfter;
  while (Now() < rssAt) usleep(1000);
  const long rss = RssKb(child);
  kill(child, SIGTERM);
  int status;
  waitpid(child, &status, 0);
  xcb_disconnect(c);
  if (mapped < 0) {
    fprintf(stderr, "map_watch: %s mapped no window\n", argv[2]);
    return 1;
  }
  printf("map_ms=%.1f rss_kb=%ld\n", mapped, rss);
  return 0;
}
