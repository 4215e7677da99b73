// SPDX-License-Identifier: GPL-3.0-or-later
// The C locale's numbers for the calling thread alone: the thread's own
// locale, set to "C" for LC_NUMERIC and set back afterwards.
#include "CNumbers.h"

#include <clocale>
#include <string>

#include <locale.h>

namespace quendrix {

struct CNumbers::Previous {
    int mode = 0;
    std::string name = "C";
};

CNumbers::CNumbers() : previous_(std::make_unique<Previous>()) {
    previous_->mode = _configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
    if (const char* name = std::setlocale(LC_NUMERIC, nullptr))
        previous_->name = name;
    std::setlocale(LC_NUMERIC, "C");
}

CNumbers::~CNumbers() {
    std::setlocale(LC_NUMERIC, previous_->name.c_str());
    _configthreadlocale(previous_->mode);
}

} // namespace quendrix
