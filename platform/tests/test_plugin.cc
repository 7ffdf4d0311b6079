// A library for the loader's test.
extern "C" int answer() { return 42; }
