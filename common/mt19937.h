// The MT19937 reference generator (Matsumoto and Nishimura, mt19937ar with init_by_array)
// on one process-wide state, and the system's seeding rule seedMt. Not thread safe: every
// program of the system has one thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

void init_genrand(std::uint32_t s);
void init_by_array(const std::uint32_t init_key[], int key_length);
// Seeds with init_genrand(5489) first when nothing has seeded the state.
std::uint32_t genrand_int32();

// The block interface, for callers that draw many words: genrand_upcoming shows the
// outputs that genrand_int32 gives from now on, in their order (what is left of the
// current block of 624 words, or the whole next block; never empty), and genrand_take
// draws the first count of them (at most as many as were shown), as count calls of
// genrand_int32 would. What was shown stays valid until the state is drawn from or seeded.
std::span<const std::uint32_t> genrand_upcoming();
void genrand_take(std::size_t count);

// Seeds from the last six decimal digits of seed (after 1000000000 is added to a seed
// below it), read in four overlapping windows as hexadecimal key words, then drops
// discard outputs.
void seedMt(int seed, int discard);
