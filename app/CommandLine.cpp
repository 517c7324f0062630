/*
 * Turns the argument list into an Options value or an error text, and holds the texts for --help
 * and --version. parseCommandLine walks the arguments once, splitting off an attached value, and
 * an option that needs a value pulls it through `next` before checking it. Rules between options
 * wait until the walk is over, so the order of the arguments doesn't matter to them. Nothing is
 * opened or created here: paths are stored as given.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace app {
namespace {

// Accepts text that is a number from its first character to its last. from_chars skips no spaces
// and takes no plus sign, and an `end` short of the text's end means something was left over:
// "12x" stops at the x and is refused. A value too large for T comes back as an error rather than
// wrapped, and with an unsigned T a minus sign is refused, so "-1" is no seed.
template <class T>
std::optional<T> wholeNumber(const std::string& s) {
  T v{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

}  // namespace

std::optional<eng::Size> parseSize(const std::string& text) {
  auto x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  // Split at the first x: "1400x768" gives 1400 and 768, while "1400x768x2" leaves "768x2" for the
  // height and fails. An empty side, as in "x768", fails too.
  auto w = wholeNumber<int>(text.substr(0, x)), h = wholeNumber<int>(text.substr(x + 1));
  if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384) return std::nullopt;
  return eng::Size(static_cast<float>(*w), static_cast<float>(*h));
}

bool parseLevels(const std::string& text, int& first, int& last) {
  auto dash = text.find('-');
  // Without a dash, find gives npos and substr takes the whole text, so "2" becomes levels 2 to 2.
  // A leading dash leaves the first part empty, so "-3" is refused.
  auto a = wholeNumber<int>(text.substr(0, dash));
  auto b = dash == std::string::npos ? a : wholeNumber<int>(text.substr(dash + 1));
  // Testing A from below, B from above and A against B bounds both. The outputs are written only
  // after this, so a refused text leaves the caller's values alone.
  if (!a || !b || *a < 1 || *b > 5 || *a > *b) return false;
  first = *a;
  last = *b;
  return true;
}

eng::AdServiceKind defaultAdService(bool headless) {
  return headless ? eng::AdServiceKind::Script : eng::AdServiceKind::Desktop;
}

// An option given twice keeps its last value, except --resources, which adds a folder each time.
// `error` is filled when std::nullopt comes back and left untouched on success.
std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
  Options o;
  auto fail = [&](std::string message) {
    error = std::move(message);
    return std::optional<Options>();
  };
  // The defaults 1 and 5 look the same as a typed 1-5, so a separate flag remembers that --levels
  // was given.
  bool levelsGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    // --name=value is the same as --name value.
    std::string a = args[i];
    std::optional<std::string> attached;
    // Splits at the first =, so "--data=a=b" gives the value "a=b". An argument without the
    // leading -- is not split: "-h=1" stays whole and is an unknown option.
    if (auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
      attached = a.substr(eq + 1);
      a.resize(eq);
    }
    // Takes the attached value first, otherwise the following argument, stepping `i` so the loop
    // doesn't read it again as an option. The following argument is taken whatever it looks like:
    // "--script --headless" names a script called --headless. On failure `error` is already set,
    // which is why the branches return std::nullopt without calling `fail`.
    auto next = [&](std::string& out) {
      if (attached) {
        out = std::move(*attached);
        attached.reset();
        return true;
      }
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--levels") {
      if (!next(v)) return std::nullopt;
      levelsGiven = true;
      if (!parseLevels(v, o.firstLevel, o.lastLevel))
        return fail("--levels takes a level or a range of levels from 1 to 5, like 2 or 1-3 (got '" + v + "')");
    } else if (a == "--screens") {
      if (!next(v)) return std::nullopt;
      // "--screens=" attaches an empty text, which `next` accepts, so emptiness is tested here.
      if (v.empty()) return fail("--screens needs a folder");
      o.screens = v;
    } else if (a == "--record") {
      if (!next(v)) return std::nullopt;
      if (v.empty()) return fail("--record needs a file");
      o.record = v;
    } else if (a == "--toddler") {
      if (!next(v)) return std::nullopt;
      // 0 is a valid seed; the empty optional, not the number, means no toddler.
      o.toddler = wholeNumber<uint32_t>(v);
      if (!o.toddler) return fail("--toddler takes a seed, a whole number from 0 to 4294967295 (got '" + v + "')");
    } else if (a == "--toddler-events") {
      if (!next(v)) return std::nullopt;
      auto n = wholeNumber<uint32_t>(v);
      if (!n || *n < 1 || *n > 1000000) return fail("--toddler-events takes a whole number from 1 to 1000000 (got '" + v + "')");
      o.toddlerEvents = static_cast<int>(*n);
    } else if (a == "--script") {
      if (!next(v)) return std::nullopt;
      o.script = v;
    } else if (a == "--dump") {
      if (!next(v)) return std::nullopt;
      o.dump = v;
    } else if (a == "--shot") {
      if (!next(v)) return std::nullopt;
      o.shot = v;
    } else if (a == "--data") {
      if (!next(v)) return std::nullopt;
      if (v.empty()) return fail("--data needs a folder");
      o.data = v;
    } else if (a == "--resources") {
      if (!next(v)) return std::nullopt;
      if (v.empty()) return fail("--resources needs a folder");
      o.resources.emplace_back(v);
    } else if (a == "--size") {
      if (!next(v)) return std::nullopt;
      o.size = parseSize(v);
      if (!o.size) return fail("--size takes WIDTHxHEIGHT in pixels, like 1400x768 (got '" + v + "')");
    } else if (a == "--fit") {
      if (!next(v)) return std::nullopt;
      auto fit = eng::parseFitMode(v);
      if (!fit) return fail("--fit takes keep or exact (got '" + v + "')");
      o.fit = *fit;
    } else if (a == "--seed") {
      if (!next(v)) return std::nullopt;
      o.seed = wholeNumber<uint32_t>(v);
      if (!o.seed) return fail("--seed takes a whole number from 0 to 4294967295 (got '" + v + "')");
    } else if (a == "--ads") {
      if (!next(v)) return std::nullopt;
      o.ads = eng::adServiceKindFromName(v);
      if (!o.ads) return fail("--ads takes desktop, none, nofill, script or host (got '" + v + "')");
    } else {
      return fail("unknown option '" + a + "'");
    }
    // `next` empties `attached`, so a value still here belongs to an option that takes none, such
    // as "--headless=1". "--headless=" is refused as well, since an empty text still counts as
    // attached.
    if (attached) return fail(a + " takes no value (got '" + args[i] + "')");
  }
  if (o.autoplay && o.script) return fail("--autoplay and --script cannot be used together");
  // These options act only through the autoplay, so without it they are refused rather than
  // silently ignored.
  if (o.screens && !o.autoplay) return fail("--screens goes with --autoplay");
  if (levelsGiven && !o.autoplay) return fail("--levels goes with --autoplay");
  if (o.record && !o.autoplay) return fail("--record goes with --autoplay");
  if (o.toddler && !o.autoplay) return fail("--toddler goes with --autoplay");
  return o;
}

std::string versionText() { return std::string("cooking ") + COOKING_VERSION + "\n"; }

// A raw string: the text is printed exactly as laid out, and a closing parenthesis followed
// directly by a double quote would end it early. The limits and defaults are written out by hand,
// so a change to the level range, the 1400x768 window size or the 30 events per stage has to be
// repeated here.
std::string usageText() {
  return R"(Usage: cooking [options]

Plays the cooking game in a window, or runs it without one from a script.

  --headless           no window: steps the game in fixed 1/60 s frames; draws only for shots
  --script FILE|-      runs the script (standard input with -, line by line as it arrives);
                       works in a window too, where the game is shown as the script plays it
  --dump FILE|-        writes the game's state as JSON when the run ends (- is standard output)
  --shot FILE.png      saves a picture of the screen when the run ends
  --data DIR           the folder of the stored progress (default: $XDG_DATA_HOME/cooking,
                       or ~/.local/share/cooking)
  --resources DIR      the folder of the game's pictures, sounds and fonts; give it again for
                       more folders, searched in order (default: $COOKING_RESOURCES, else
                       Resources beside the executable, else ../share/cooking/Resources)
  --size WxH           window size in pixels (default 1400x768, made smaller to fit the screen;
                       headless: exactly this size)
  --fit keep|exact     keep (the default): the game keeps its proportions, centred, the margins
                       showing the scene's background; exact: stretched to the window on each
                       axis, with a portrait design space in a window not wider than tall
  --seed N             makes every random draw of the game repeatable
  --ads KIND           desktop (the default in a window): ads drawn over the game, as a phone
                         shows them
                       nofill: an ad service that never has an ad to show
                       script (the default headless): records every ad call; rewarded-video
                         events come only from the script's `ad` lines
                       none: no ad service at all
                       host: the ad service of the program that loaded the game as a
                         library (the Android app, through JNI)
  --autoplay           plays the levels from the title screen on, as a child would, through
                       real touches (in a window, or with --headless); exits with 1 and what it
                       was waiting for if the game gets stuck
  --levels A[-B]       the levels the autoplay plays (default 1-5)
  --screens DIR        with --autoplay: saves a picture of every screen and kitchen stage it
                       reaches, soon after it appears and every 5 s it stays, as DIR/NN-Screen.png
  --record FILE        with --autoplay: writes its touches, keys, ad events and frames as a
                       script that replays the run (with the same --seed)
  --toddler SEED       with --autoplay: a small child attacks every stage first (bursts of taps,
                       several fingers, drags, the menu and the back key) and the game's rules
                       are checked after every burst; exits with 1 and the rule that broke
  --toddler-events N   the child's events per stage (default 30)
  --verbose            echoes the game's log to standard error
  --help               shows this text
  --version            shows the game's version
Every option with a value may also be given as --option=value.

Script lines (coordinates are design units: 1400 x 768 landscape, 768 x 1400 portrait, y up):
  wait S               lets S seconds of game time pass
  frames N             runs N frames of 1/60 s
  tap X Y              touch down and up at a point (one frame each)
  down X Y | move X Y | up X Y    one touch phase, then one frame
  drag X1 Y1 X2 Y2 [S] a touch dragged in a straight line over S seconds (default 0.5)
  back                 the back key, then one frame
  dump FILE|-          the state as JSON (with -: standard output, then a line --end--)
  shot FILE.png        a picture of the screen now
  ad reward-loaded | ad reward-failed | ad reward-earned    a rewarded-video event (--ads script)
  ad banner H          the banner height, in pixels, the ad service reports from now on
  relaunch             ends the game as if the process were killed, and starts it again on the
                       same data folder
  # ...                a comment
A line that cannot be understood stops the run: "script:LINE: message" on standard error, exit
code 2. A step that fails (a file that cannot be written) exits with 1. See docs/automation.md.
)";
}

}  // namespace app
