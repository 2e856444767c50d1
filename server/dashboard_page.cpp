/*
 * Builds the whole dashboard as one HTML string from counts already gathered. Each section
 * function walks its rows once, filling the chart's categories and series and the table's rows
 * together, so that both show the same numbers in the same order. Section then wraps title, chart
 * and table, and DashboardPage joins the sections below a table of totals. Text from the data is
 * escaped where it enters a table, while numbers go in as they are.
 */
#include "server/dashboard_page.h"

#include <cstdio>

#include "server/html_text.h"
#include "server/svg_chart.h"

namespace server {

namespace {

// Colours are shared between charts: kBegan also draws installs, impressions and launches, kWon
// the milestones and kContinued the rewards, so changing one alters several charts.
constexpr const char* kBegan = "#4e79a7";
constexpr const char* kWon = "#59a14f";
constexpr const char* kFailed = "#e15759";
constexpr const char* kContinued = "#f28e2b";

// The class is inserted unescaped, so pass only literals that are valid in an attribute. The
// page's own style sheet does not use these classes.
std::string Cell(std::int64_t v, const char* cls) {
    return "<td class=\"" + std::string(cls) + "\">" + std::to_string(v) + "</td>";
}

// Won as a share of began: where the players stop.
std::string Share(std::int64_t part, std::int64_t whole) {
    // A level nobody began has no share, and the test keeps the division from a zero divisor.
    if (whole <= 0) return "<td>–</td>";
    char text[16];
    // Rounded to a whole percentage: 1 won of 3 began gives "33%", and 2 of 3 gives "67%".
    std::snprintf(text, sizeof text, "%.0f%%", 100.0 * static_cast<double>(part) / static_cast<double>(whole));
    return std::string("<td>") + text + "</td>";
}

// Only the title is escaped here; chart and table must arrive as finished markup.
std::string Section(const std::string& title, const std::string& chart, const std::string& table) {
    return "<section><h2>" + HtmlEscaped(title) + "</h2><div class=\"chart\">" + chart + "</div>" + table + "</section>";
}

std::string FunnelSection(const DashboardData& data) {
    // The order of the series is fixed by the numeric indexes below, so a series added or moved
    // here needs its push_back changed as well.
    BarChart chart{"Players per level", {}, {{"began", kBegan, {}}, {"won", kWon, {}}, {"failed", kFailed, {}},
                                              {"continued", kContinued, {}}}};
    std::string rows;
    for (const DashboardData::LevelRow& row : data.funnel) {
        chart.categories.push_back(std::to_string(row.level));
        // Every series gets one value for each level, zeros included, so the lists stay as long as
        // the categories.
        chart.series[0].values.push_back(row.began);
        chart.series[1].values.push_back(row.won);
        chart.series[2].values.push_back(row.failed);
        chart.series[3].values.push_back(row.continued);
        rows += "<tr data-level=\"" + std::to_string(row.level) + "\"><td>" + std::to_string(row.level) + "</td>" +
                Cell(row.began, "began") + Cell(row.won, "won") + Cell(row.failed, "failed") +
                Cell(row.continued, "continued") + Share(row.won, row.began) + "</tr>";
    }
    // The single cell spans all six columns; adding a column means changing this number too.
    if (rows.empty()) rows = "<tr><td colspan=\"6\">No level has been played yet.</td></tr>";
    return Section("Level funnel: players who began, won, failed and continued each level", chart.Svg(),
                   "<table id=\"funnel\"><tr><th>Level</th><th>Began</th><th>Won</th><th>Failed</th>"
                   "<th>Continued</th><th>Won of began</th></tr>" + rows + "</table>");
}

std::string DaysSection(const DashboardData& data) {
    BarChart chart{"Active installs per day", {}, {{"installs", kBegan, {}}}};
    std::string rows;
    for (const DashboardData::DayRow& day : data.activeInstalls) {
        // Drops the year: "2024-03-07" becomes "03-07". A day shorter than five characters would
        // make substr throw.
        chart.categories.push_back(day.day.substr(5));
        chart.series[0].values.push_back(day.count);
        rows += "<tr><td>" + HtmlEscaped(day.day) + "</td>" + Cell(day.count, "installs") + "</tr>";
    }
    return Section("Daily active installs", chart.Svg(),
                   "<table id=\"active\"><tr><th>Day (UTC)</th><th>Installs</th></tr>" + rows + "</table>");
}

std::string MilestonesSection(const DashboardData& data) {
    BarChart chart{"Installs that reached each milestone", {}, {{"installs", kWon, {}}}};
    std::string rows;
    for (const DashboardData::Named& milestone : data.milestones) {
        // The chart gets short numbers in place of long names: the list is still empty at the
        // first milestone, so its label is "1".
        chart.categories.push_back(std::to_string(chart.categories.size() + 1));
        chart.series[0].values.push_back(milestone.count);
        // By now the label has been added, so the size itself is this row's number and matches the
        // chart's label; moving the push_back below would put it one behind.
        rows += "<tr data-milestone=\"" + HtmlEscaped(milestone.name) + "\"><td>" +
                std::to_string(chart.categories.size()) + "</td><td>" + HtmlEscaped(milestone.name) + "</td>" +
                Cell(milestone.count, "installs") + "</tr>";
    }
    return Section("Retention milestones", chart.Svg(),
                   "<table id=\"milestones\"><tr><th></th><th>Milestone</th><th>Installs</th></tr>" + rows +
                       "</table>");
}

std::string AdsSection(const DashboardData& data) {
    BarChart chart{"Ad impressions and rewards per day", {}, {{"impressions", kBegan, {}}, {"rewards", kContinued, {}}}};
    std::string rows;
    for (const DashboardData::AdDay& day : data.ads) {
        chart.categories.push_back(day.day.substr(5));
        chart.series[0].values.push_back(day.impressions);
        chart.series[1].values.push_back(day.rewards);
        rows += "<tr><td>" + HtmlEscaped(day.day) + "</td>" + Cell(day.impressions, "impressions") +
                Cell(day.rewards, "rewards") + "</tr>";
    }
    return Section("Ad impressions and rewards", chart.Svg(),
                   "<table id=\"ads\"><tr><th>Day (UTC)</th><th>Impressions</th><th>Rewards</th></tr>" + rows +
                       "</table>");
}

std::string LoadingSection(const DashboardData& data) {
    BarChart chart{"Launches by loading time", {}, {{"launches", kBegan, {}}}};
    std::string rows;
    for (std::size_t i = 0; i < data.loadingTimes.size(); ++i) {
        const DashboardData::Bucket& bucket = data.loadingTimes[i];
        // Only the final bucket is open-ended: buckets of 0, 1 and 2 seconds are labelled "0", "1"
        // and "2+".
        const bool last = i + 1 == data.loadingTimes.size();
        const std::string label = std::to_string(bucket.seconds) + (last ? "+" : "");
        chart.categories.push_back(label);
        chart.series[0].values.push_back(bucket.launches);
        rows += "<tr><td>" + label + " s</td>" + Cell(bucket.launches, "launches") + "</tr>";
    }
    return Section("Loading time", chart.Svg(),
                   "<table id=\"loading\"><tr><th>Seconds</th><th>Launches</th></tr>" + rows + "</table>");
}

}  // namespace

std::string DashboardPage(const DashboardData& data, std::string_view generatedAt) {
    std::string page =
        "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>Pair Match – dashboard</title>"
        "<style>body{font-family:sans-serif;margin:1.5em;color:#222}section{margin-bottom:2em}"
        ".chart{overflow-x:auto}table{border-collapse:collapse;margin-top:.5em}"
        "td,th{border:1px solid #ccc;padding:2px 8px;text-align:right}th{background:#f4f4f4}"
        "#totals td{text-align:left}</style></head><body><h1>Pair Match – players</h1>";
    page += "<table id=\"totals\"><tr><th>Events stored</th><td class=\"events\">" + std::to_string(data.events) +
            "</td></tr><tr><th>Installs</th><td class=\"installs\">" + std::to_string(data.installs) +
            "</td></tr><tr><th>Rejected (unknown names)</th><td class=\"rejected\">" + std::to_string(data.rejected) +
            "</td></tr><tr><th>Drawn at</th><td>" + HtmlEscaped(generatedAt) + "</td></tr></table>";
    page += FunnelSection(data) + DaysSection(data) + MilestonesSection(data) + AdsSection(data) + LoadingSection(data);
    return page + "</body></html>";
}

}  // namespace server
