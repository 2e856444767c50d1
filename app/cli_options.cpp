/*
 * Turns the argument list into a CliOptions, or into one error message. ParseCli walks the
 * arguments from left to right, and options that need a value consume the argument after them.
 * Numbers go through the two ParseNumber overloads, which accept a text only if all of it is the
 * number. The first error ends the walk, and rules that tie two options together are checked after
 * it, so the order of the options does not matter to them. The options may be half filled when the
 * error is set, so look at the error first.
 */
#include "app/cli_options.h"

#include <charconv>
#include <concepts>
#include <locale>
#include <sstream>

namespace app {

namespace {

// Serves the whole-number options. from_chars skips no blanks and takes no plus sign, and the end
// check refuses leftovers: "12" passes, while "12x", " 12" and "" fail. A number too large for T
// comes back as an error instead of wrapping. For an unsigned T a minus sign is refused too, which
// is what keeps --seed at 0 or above. For float and double the constrained overload below wins.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

// A stream in the classic locale: not every standard library we build with
// reads floating-point numbers through from_chars.
template <std::floating_point T>
bool ParseNumber(const std::string& text, T& out) {
    std::istringstream in(text);
    // Keeps the dot as the decimal sign whatever the global locale is.
    in.imbue(std::locale::classic());
    in >> std::noskipws >> out;
    // fail() has to be asked before peek(): reading "0.5" already reaches the end of the stream,
    // and a peek from there sets the fail bit itself. For "0.5s" the peek finds the s and the text
    // is refused.
    return !in.fail() && in.peek() == std::char_traits<char>::eof();
}

// "WxH" with both sides from 64 to 8192 pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
    // The first x splits the text, so "1080x2400" gives 1080 and 2400, while in "10x20x30" the
    // second half "20x30" is no number and fails. Both sides are written before the range is
    // tested, so they can hold refused values when the result is false.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width >= 64 &&
           height >= 64 && width <= 8192 && height <= 8192;
}

}  // namespace

// The defaults quoted here are plain text, not read from CliOptions: a changed default there has
// to be changed here as well.
std::string CliUsage() {
    return "usage: pairmatch [options]\n"
           "  --headless        run without a window\n"
           "  --frames N        stop after N frames\n"
           "  --seed S          seed of the game's random source (default 1)\n"
           "  --data-dir DIR    folder for saved data (default: the per-user data folder)\n"
           "  --verbose         show information lines in the log\n"
           "  --screenshot FILE write a PNG of frame N (see --frames, default 60) and stop\n"
           "  --fps N           frame-rate cap of the window: 60 (default) or 30\n"
           "  --picture-scale S resolution of the 3D picture as a share of the screen's, 0.25 to 1,\n"
           "                    kept in the settings (default: 960 pixels tall, at least 0.5)\n"
           "  --list-models     print the item model table, with look-alikes, and stop\n"
           "  --autoplay        a bot plays levels headless and reports each one\n"
           "  --levels N        levels the bot plays (default 10)\n"
           "  --pace SECONDS    seconds between the oracle's taps (default 1.0)\n"
           "  --player WHO      the bot's player: oracle (default; knows every item), human or slower\n"
           "                    (modelled people: they search the board, see docs/levels.md)\n"
           "  --start-level N   start at level N with the profile a player reaching it has\n"
           "                    (written into the data folder: needs --data-dir)\n"
           "  --api-url URL     the game's server (default: the deployment settings, PM_API_URL)\n"
           "  --referrer TEXT   how this install came, as \"af_status=Non-organic&media_source=...\";\n"
           "                    none: the attribution never answers\n"
           "  --from-notification ID  this launch was opened from the game's notification ID\n"
           "  --size WxH        window (or screen) size in pixels, e.g. 1080x2400 (default 540x960)\n"
           "  --notch PX        simulate a notch taking PX pixels off the top of the screen\n"
           "  --help            show this text\n";
}

// Expects the arguments without the program's name, since args[0] is already matched as an option.
// An option given twice keeps its last value.
CliParse ParseCli(const std::vector<std::string>& args) {
    CliParse result;
    CliOptions& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Steps i onto the next argument and returns it, or sets the error and returns null at the
        // end of the list. It does not look at the text, so in "--notch -5" the -5 gets as far as
        // the range check and its clearer message. `arg` stays bound to the option's own name
        // after the step.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                result.error = arg + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--list-models") {
            o.listModels = true;
        } else if (arg == "--screenshot") {
            const std::string* v = value("a file name");
            // Leaves the whole loop, not just this branch; value() has set the error by then.
            if (!v) break;
            o.screenshot = *v;
        } else if (arg == "--fps") {
            const std::string* v = value("30 or 60");
            if (!v) break;
            if (!ParseNumber(*v, o.fps) || (o.fps != 30 && o.fps != 60)) result.error = "--fps takes 30 or 60, not '" + *v + "'";
        } else if (arg == "--picture-scale") {
            const std::string* v = value("a share of the screen's resolution");
            if (!v) break;
            // Parsed into a plain float because the option is an optional, whose empty state means
            // that the scale was not given.
            float scale = 0;
            // Written as a negated range so that a value that is not a number, for which both
            // comparisons are false, would be refused too. --pace does the same.
            if (!ParseNumber(*v, scale) || !(scale >= 0.25f && scale <= 1))
                result.error = "--picture-scale takes a share from 0.25 to 1, not '" + *v + "'";
            o.pictureScale = scale;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--levels") {
            const std::string* v = value("a number of levels");
            if (!v) break;
            if (!ParseNumber(*v, o.levels) || o.levels < 1) result.error = "--levels takes a whole number >= 1, not '" + *v + "'";
        } else if (arg == "--pace") {
            const std::string* v = value("seconds");
            if (!v) break;
            if (!ParseNumber(*v, o.pace) || !(o.pace >= 0.05 && o.pace <= 60))
                result.error = "--pace takes seconds from 0.05 to 60, not '" + *v + "'";
        } else if (arg == "--player") {
            const std::string* v = value("oracle, human or slower");
            if (!v) break;
            o.player = *v;
            if (o.player != "oracle" && o.player != "human" && o.player != "slower")
                result.error = "--player takes oracle, human or slower, not '" + *v + "'";
        } else if (arg == "--start-level") {
            const std::string* v = value("a level");
            if (!v) break;
            if (!ParseNumber(*v, o.startLevel) || o.startLevel < 1)
                result.error = "--start-level takes a whole number >= 1, not '" + *v + "'";
        } else if (arg == "--size") {
            const std::string* v = value("WIDTHxHEIGHT");
            if (!v) break;
            if (!ParseSize(*v, o.width, o.height)) result.error = "--size takes WIDTHxHEIGHT from 64 to 8192, not '" + *v + "'";
        } else if (arg == "--notch") {
            const std::string* v = value("pixels");
            if (!v) break;
            if (!ParseNumber(*v, o.notch) || o.notch < 0) result.error = "--notch takes whole pixels >= 0, not '" + *v + "'";
        } else if (arg == "--help" || arg == "-h") {
            // Does not end the walk: a bad option after --help still sets the error.
            o.help = true;
        } else if (arg == "--frames") {
            const std::string* v = value("a number of frames");
            if (!v) break;
            if (!ParseNumber(*v, o.frames) || o.frames < 0) result.error = "--frames takes a whole number >= 0, not '" + *v + "'";
        } else if (arg == "--seed") {
            const std::string* v = value("a seed");
            if (!v) break;
            if (!ParseNumber(*v, o.seed)) result.error = "--seed takes a whole number >= 0, not '" + *v + "'";
        } else if (arg == "--api-url" || arg == "--referrer") {
            // Both are free text and taken unchecked. An empty --referrer still fills its
            // optional, which differs from leaving the option out.
            const std::string* v = value(arg == "--api-url" ? "an address" : "a referrer text");
            if (!v) break;
            if (arg == "--api-url")
                o.apiUrl = *v;
            else
                o.referrer = *v;
        } else if (arg == "--from-notification") {
            const std::string* v = value("a notification id");
            if (!v) break;
            // The optional is filled only with a valid id; a refused one leaves it empty.
            int id = 0;
            if (!ParseNumber(*v, id) || id < 1)
                result.error = "--from-notification takes a notification id (a whole number >= 1), not '" + *v + "'";
            else
                o.fromNotification = id;
        } else if (arg == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v) break;
            o.dataDir = *v;
        } else {
            result.error = "unknown option '" + arg + "'";
        }
        if (result.error) break;
    }
    // The level's profile replaces what the folder holds: never a player's own by accident.
    if (!result.error && o.startLevel > 0 && o.dataDir.empty()) result.error = "--start-level needs --data-dir";
    // Waits until the loop is over because --size may come after --notch. Without --size the
    // height is 0 and 960 stands in: half is 480, so a notch of 479 passes and 480 is refused.
    if (!result.error && o.notch >= (o.height > 0 ? o.height : 960) / 2)
        result.error = "--notch " + std::to_string(o.notch) + " leaves too little of the screen";
    return result;
}

}  // namespace app
