#include <cstdio>

int main(int, char**)
{
    std::puts("Tarvenor " TARVENOR_VERSION ": the window arrives with the application shell.");
    return 0;
}
