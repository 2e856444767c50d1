#pragma once

#include <string>
#include <string_view>

#include "server/dashboard_data.h"

namespace server {

// The operator's page: charts drawn as inline SVG and the numbers beside
// them in tables (every funnel row carries data-level and a class per
// column). Plain HTML, no script.
std::string DashboardPage(const DashboardData& data, std::string_view generatedAt);

}  // namespace server
