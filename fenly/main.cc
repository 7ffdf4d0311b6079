#include "fenly/random_number_writer.h"

int main(int argc, char** argv) { return runFenly(argc, argv); }
