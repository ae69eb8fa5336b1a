/*
 * Turns the text of a play script into PlayLine records. ParsePlayScript cuts the text into lines,
 * Tokens cuts a line into words, and Parse picks the command by the first word or two and fills
 * the fields that command uses. The helpers throw a LineError that holds only the reason;
 * ParsePlayScript adds file, line number and source and throws it on as a PlayScriptError. The
 * first bad line ends the parse, so a caller gets either a script whose every line is well formed
 * or none.
 */
#include "client/PlayScript.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

namespace {

struct Token {
    std::string Text;
    bool Quoted = false;
};

// Carries a reason without a position, because the functions that throw it do not know which line
// they work on.
class LineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Splits at blanks and tabs, with quotes holding a text together: type Name "a \"b" gives three
// tokens, the last one a "b. An empty pair of quotes still makes a token, with empty text.
std::vector<Token> Tokens(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        // Tested after the blanks are skipped, so blanks at the end of a line make no empty token.
        if (i == line.size()) return tokens;
        Token token;
        if (line[i] != '"') {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                // Refuses a word such as ab"c instead of guessing where the text starts.
                if (line[i] == '"') throw LineError("a quote inside a word; quote the whole word");
                token.Text += line[i++];
            }
        } else {
            token.Quoted = true;
            ++i;
            while (true) {
                // Tested before each read, so a text without its closing quote ends in an error
                // and not in a read past the line.
                if (i == line.size()) throw LineError("a quoted text without its closing quote");
                const char c = line[i++];
                if (c == '"') break;
                if (c == '\\') {
                    // A backslash has to be followed by a quote or another backslash; a lone one
                    // at the end of the line is refused too.
                    if (i == line.size() || (line[i] != '"' && line[i] != '\\'))
                        throw LineError("only \\\" and \\\\ are escapes in a quoted text");
                    // The escaped character is taken here and stepped over, so an escaped quote
                    // does not close the text.
                    token.Text += line[i++];
                } else {
                    token.Text += c;
                }
            }
            // Refuses "a"b, which would otherwise fall into two tokens without a blank between
            // them.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t')
                throw LineError("a quoted text must be followed by a blank");
        }
        tokens.push_back(std::move(token));
    }
}

double SignedNumber(const Token& token, const char* what) {
    double value = 0.0;
    const char* end = token.Text.data() + token.Text.size();
    const auto [ptr, ec] = std::from_chars(token.Text.data(), end, value);
    // The whole token has to be used up, so "3s" fails because reading stops at the s. A leading
    // plus fails as well, and isfinite turns away "inf" and "nan", which from_chars accepts.
    if (token.Text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        throw LineError("'" + token.Text + "' is not a number (" + what + ")");
    return value;
}

// Lets 0 through; callers that need more than 0 test for it themselves.
double Number(const Token& token, const char* what) {
    const double value = SignedNumber(token, what);
    if (value < 0.0) throw LineError(std::string(what) + " cannot be negative");
    return value;
}

// Gives no value when the line has no token at that position, which leaves the choice of a default
// to the runner.
std::optional<double> Bound(const std::vector<Token>& t, std::size_t at) {
    if (at >= t.size()) return std::nullopt;
    const double bound = Number(t[at], "a bound in seconds");
    // Negative values were refused by Number, so what this stops is a bound of 0.
    if (bound <= 0.0) throw LineError("a bound must be above 0 seconds");
    return bound;
}

// Wants at least one character after the prefix, so "M2C_" alone is refused. A full name with dots
// is refused too, which fits the runner: it logs and compares short names.
std::string MessageName(const Token& token, std::string_view prefix) {
    const std::string& name = token.Text;
    bool plain = name.size() > prefix.size() && name.starts_with(prefix);
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold for bytes outside ASCII.
    for (char c : name) plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
    if (!plain) throw LineError("'" + name + "' is not a message name starting with " + std::string(prefix));
    return name;
}

// The counts include the command words: "wait window Bag 5" is four tokens. Parse calls this
// before it reads a token by index, which keeps those reads inside the vector.
void Arity(const std::vector<Token>& t, std::size_t min, std::size_t max, const char* usage) {
    if (t.size() < min || t.size() > max) throw LineError(std::string("expected: ") + usage);
}

// Needs at least one token, which holds because the caller skips blank lines. Number and Source
// are left for the caller to fill in.
PlayLine Parse(const std::vector<Token>& t) {
    PlayLine line;
    const std::string& word = t[0].Text;
    const std::string sub = t.size() > 1 ? t[1].Text : std::string();
    using K = PlayLine::Kind;
    if (word == "tap") {
        // Arity checks a range and would let three tokens through, an X without its Y, so the two
        // allowed sizes are tested here.
        if (t.size() != 2 && t.size() != 4) throw LineError("expected: tap PATH [X Y]");
        line.What = K::Tap;
        line.Path = t[1].Text;
        if (t.size() == 4) {
            // Offsets may be negative, unlike the other numbers of a script.
            line.OffsetX = SignedNumber(t[2], "an offset in pixels");
            line.OffsetY = SignedNumber(t[3], "an offset in pixels");
        }
    } else if (word == "hold") {
        Arity(t, 3, 3, "hold PATH SECONDS");
        line.What = K::Hold;
        line.Path = t[1].Text;
        line.Value = Number(t[2], "seconds to hold");
    } else if (word == "drag") {
        Arity(t, 3, 3, "drag PATH PATH");
        line.What = K::Drag;
        line.Path = t[1].Text;
        line.Target = t[2].Text;
    } else if (word == "pinch") {
        Arity(t, 3, 3, "pinch PATH FACTOR");
        line.What = K::Pinch;
        line.Path = t[1].Text;
        line.Value = Number(t[2], "a pinch factor");
        // Number has already refused negative factors; this adds 0.
        if (line.Value <= 0.0) throw LineError("a pinch factor must be above 0");
    } else if (word == "type") {
        Arity(t, 3, 3, "type PATH \"TEXT\"");
        line.What = K::Type;
        line.Path = t[1].Text;
        line.Text = t[2].Text;
    } else if (word == "clear") {
        Arity(t, 2, 2, "clear PATH");
        line.What = K::Clear;
        line.Path = t[1].Text;
    } else if (word == "answer") {
        Arity(t, 2, 2, "answer yes|no");
        if (sub != "yes" && sub != "no") throw LineError("expected: answer yes|no, not '" + sub + "'");
        line.What = K::Answer;
        line.Yes = sub == "yes";
    } else if (word == "dump") {
        Arity(t, 1, 2, "dump [rects]");
        if (t.size() == 2 && sub != "rects") throw LineError("expected: dump [rects], not '" + sub + "'");
        line.What = K::Dump;
        line.Rects = t.size() == 2;
    } else if (word == "back") {
        Arity(t, 1, 1, "back");
        line.What = K::Back;
    } else if (word == "restart") {
        Arity(t, 1, 1, "restart");
        line.What = K::Restart;
    } else if (word == "wait" && (sub == "window" || sub == "closed")) {
        Arity(t, 3, 4, sub == "window" ? "wait window NAME [BOUND]" : "wait closed NAME [BOUND]");
        line.What = sub == "window" ? K::WaitWindow : K::WaitClosed;
        line.Path = t[2].Text;
        // The runner looks windows up by name, so a path is refused here, at parse time, instead
        // of failing as a window that never opens.
        if (line.Path.find('/') != std::string::npos)
            throw LineError("a window is named without a path: '" + line.Path + "'");
        line.Bound = Bound(t, 3);
    } else if (word == "wait" && sub == "reply") {
        Arity(t, 3, 4, "wait reply M2C_NAME [BOUND]");
        line.What = K::WaitReply;
        line.Path = MessageName(t[2], "M2C_");
        line.Bound = Bound(t, 3);
    } else if (word == "wait") {
        // Has to come after the window, closed and reply forms, since it takes any other second
        // word as a number: "wait 1.5" passes, while "wait windw" fails as not a number.
        Arity(t, 2, 2, "wait SECONDS, or wait window|closed|reply ...");
        line.What = K::Wait;
        line.Value = Number(t[1], "seconds to wait");
    } else if (word == "expect" && sub == "text") {
        Arity(t, 4, 5, "expect text PATH \"TEXT\" [BOUND]");
        line.What = K::ExpectText;
        line.Path = t[2].Text;
        line.Text = t[3].Text;
        line.Bound = Bound(t, 4);
    } else if (word == "expect" && sub == "sent") {
        Arity(t, 3, 4, "expect sent C2M_NAME [BOUND]");
        line.What = K::ExpectSent;
        line.Path = MessageName(t[2], "C2M_");
        line.Bound = Bound(t, 3);
    } else if (word == "expect" && (sub == "shown" || sub == "hidden")) {
        Arity(t, 3, 4, sub == "shown" ? "expect shown PATH [BOUND]" : "expect hidden PATH [BOUND]");
        line.What = sub == "shown" ? K::ExpectShown : K::ExpectHidden;
        line.Path = t[2].Text;
        line.Bound = Bound(t, 3);
    } else if (word == "expect" && sub == "sprite") {
        Arity(t, 4, 5, "expect sprite PATH \"NAME\" [BOUND]");
        line.What = K::ExpectSprite;
        line.Path = t[2].Text;
        line.Text = t[3].Text;
        line.Bound = Bound(t, 4);
    } else if (word == "expect" && sub == "heard") {
        Arity(t, 3, 4, "expect heard CLIP [BOUND]");
        line.What = K::ExpectHeard;
        line.Path = t[2].Text;
        line.Bound = Bound(t, 3);
    } else if (word == "expect" && (sub == "interactable" || sub == "uninteractable")) {
        Arity(t, 3, 4, sub == "interactable" ? "expect interactable PATH [BOUND]" : "expect uninteractable PATH [BOUND]");
        line.What = sub == "interactable" ? K::ExpectInteractable : K::ExpectUninteractable;
        line.Path = t[2].Text;
        line.Bound = Bound(t, 3);
    } else if (word == "expect" && sub == "count") {
        Arity(t, 4, 5, "expect count PATH N [BOUND]");
        line.What = K::ExpectCount;
        line.Path = t[2].Text;
        const double count = Number(t[3], "count");
        // Casting to int and back shows a fraction: 2.5 becomes 2 and no longer matches, while
        // "3.0" passes as 3.
        if (count < 0 || count != static_cast<double>(static_cast<int>(count)))
            throw LineError("the count must be a whole number, not '" + t[3].Text + "'");
        line.Value = count;
        line.Bound = Bound(t, 4);
    } else if (word == "expect") {
        // Reached when no known second word matched, so a mistyped one gets the list of choices
        // instead of "unknown command".
        throw LineError("expected: expect text|sent|shown|hidden|sprite|heard|interactable|uninteractable|count ...");
    } else {
        throw LineError("unknown command '" + word + "'");
    }
    return line;
}

}  // namespace

// Blank and comment lines are skipped but still counted, so the numbers, which start at 1, match
// those of an editor.
PlayScript ParsePlayScript(std::string_view text, const std::string& file) {
    PlayScript script;
    script.File = file;
    int number = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        ++number;
        const std::size_t end = text.find('\n', pos);
        std::string_view raw = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() : end + 1;
        // Drops the carriage return of a Windows line ending, which would otherwise become part of
        // the last word.
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        const std::size_t first = raw.find_first_not_of(" \t");
        // A # starts a comment only as the first character after the blanks; later in a line it is
        // an ordinary character.
        if (first == std::string_view::npos || raw[first] == '#') continue;
        const std::size_t last = raw.find_last_not_of(" \t");
        const std::string_view trimmed = raw.substr(first, last - first + 1);
        try {
            // Tokens treats a NUL like any other character and would carry it into a path or text,
            // so it is refused first.
            if (trimmed.find('\0') != std::string_view::npos) throw LineError("a NUL byte in the line");
            PlayLine line = Parse(Tokens(trimmed));
            line.Number = number;
            line.Source = std::string(trimmed);
            script.Lines.push_back(std::move(line));
        } catch (const LineError& e) {
            throw PlayScriptError(file + ":" + std::to_string(number) + ": " + e.what() + "\n  " +
                                  std::to_string(number) + " | " + std::string(trimmed));
        }
    }
    return script;
}

PlayScript LoadPlayScript(const std::filesystem::path& path) {
    std::error_code error;
    // With the error code form a missing path does not throw here; it goes on and fails at the
    // open below. Folders are tested for separately because some platforms let a stream open one.
    if (std::filesystem::is_directory(path, error))
        throw PlayScriptError(path.string() + ": is a folder, not a play script");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PlayScriptError(path.string() + ": cannot read the play script");
    std::string text;
    try {
        text.assign(std::istreambuf_iterator<char>(in), {});
    } catch (const std::exception& e) {
        throw PlayScriptError(path.string() + ": cannot read the play script (" + e.what() + ")");
    }
    // Reaching the end of the file is normal and does not set bad; a failed read does, and without
    // this test a script cut short could pass as a whole one.
    if (in.bad()) throw PlayScriptError(path.string() + ": cannot read the play script");
    // The path is handed on as the file name, so parse errors point at the file that was loaded.
    return ParsePlayScript(text, path.string());
}
