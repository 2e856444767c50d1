#pragma once

#include <string_view>

namespace engine {

// assets/i18n/terms.json as it was when the program was built.
std::string_view BuiltInTermsJson();

}  // namespace engine
