// The game's entry point; the cabinet window arrives with the shell work.
#include <cstdio>

int main() {
  std::puts("Orbivar Simulator: the cabinet window is not built yet.");
  return 0;
}
