// SPDX-License-Identifier: GPL-3.0-or-later
// The C locale for the calling thread alone (uselocale).
#include "CNumbers.h"

#include <clocale>

#include <locale.h>

namespace quendrix {

struct CNumbers::Previous {
    locale_t c = static_cast<locale_t>(nullptr);
    locale_t previous = static_cast<locale_t>(nullptr);
};

CNumbers::CNumbers() : previous_(std::make_unique<Previous>()) {
    previous_->c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (previous_->c != static_cast<locale_t>(nullptr))
        previous_->previous = uselocale(previous_->c);
}

CNumbers::~CNumbers() {
    if (previous_->c != static_cast<locale_t>(nullptr)) {
        uselocale(previous_->previous);
        freelocale(previous_->c);
    }
}

} // namespace quendrix
