// The umbrella header in a second translation unit of the same program: whatever a header defines outside a
// class must be inline, or this program doesn't link.
#include "tessary/Tessary.h"

int main() { return 0; }
