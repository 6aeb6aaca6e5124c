#ifndef POPCOUNTCLONES_H
#define POPCOUNTCLONES_H

// Marks a function that counts bits in its hot loop. The build targets
// plain x86-64, where __builtin_popcountll is a library call; on x86-64
// the function is compiled twice, with and without the POPCNT instruction,
// and the loader picks the copy the processor runs. Elsewhere the
// compiler's own choice stands.
#if defined(__x86_64__) && defined(__ELF__) && (defined(__GNUC__) || defined(__clang__))
#define POPCOUNT_CLONES __attribute__((target_clones("popcnt", "default")))
#else
#define POPCOUNT_CLONES
#endif

#endif
