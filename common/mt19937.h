// The MT19937 reference generator (Matsumoto and Nishimura, mt19937ar with init_by_array)
// on one process-wide state, and the system's seeding rule seedMt. Not thread safe: every
// program of the system has one thread.
#pragma once

#include <cstdint>

void init_genrand(std::uint32_t s);
void init_by_array(const std::uint32_t init_key[], int key_length);
// Seeds with init_genrand(5489) first when nothing has seeded the state.
std::uint32_t genrand_int32();

// Seeds from the last six decimal digits of seed (after 1000000000 is added to a seed
// below it), read in four overlapping windows as hexadecimal key words, then drops
// discard outputs.
void seedMt(int seed, int discard);
