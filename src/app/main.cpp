#include "app/AppDelegate.h"
#include "app/RunApplication.h"

namespace {
// Constructed before main: it is the shared application.
AppDelegate application;
} // namespace

int main(int argc, char** argv)
{
    return runApplication(argc, argv);
}
