// SPDX-License-Identifier: GPL-3.0-or-later
// The entry function: start-up (Startup.h); its arguments are the
// application object's alone.
#include "Startup.h"

int main(int argc, char* argv[]) {
    return quendrix::runApplication(argc, argv);
}
