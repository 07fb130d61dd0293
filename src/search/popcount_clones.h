// Debian's amd64 baseline has no popcnt, and without it counting pieces takes half the search's
// time: the hot functions are built for both, and the loader picks one for the processor.
#pragma once

#if defined(__x86_64__) && !defined(__POPCNT__)
#define MORVANE_POPCNT_CLONES [[gnu::target_clones("popcnt", "default")]]
#else
#define MORVANE_POPCNT_CLONES
#endif
