// Debian's amd64 baseline has no popcnt, and without it counting pieces takes half the search's
// time: every function of the search is built for both, and the loader picks one for the
// processor.
// ThreadSanitizer's runtime is not yet up when the loader runs the choice, so its build has none.
#pragma once

#if defined(__x86_64__) && !defined(__POPCNT__) && !defined(__SANITIZE_THREAD__)
#define MORVANE_POPCNT_CLONES [[gnu::target_clones("popcnt", "default")]]
#else
#define MORVANE_POPCNT_CLONES
#endif
