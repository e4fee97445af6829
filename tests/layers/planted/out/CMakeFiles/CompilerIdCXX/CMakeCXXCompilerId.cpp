/* What CMake compiles to learn the compiler; no layer claims it. */
#include <windows.h>
int main() { return 0; }
