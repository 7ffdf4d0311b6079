// A libMessage.so without the showForm export, for the program tests.
extern "C" int otherExport() { return 1; }
