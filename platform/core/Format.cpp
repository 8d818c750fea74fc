#include "platform/core/Format.h"

#include <exception>

#include "platform/core/Log.h"

namespace tindrel::core {

namespace {

constexpr std::string_view Tag = "Format";

// The problems of one call: the first is logged with the format, the rest
// only counted, so a text full of bad placeholders costs two log lines (each
// holding the text), not one per placeholder.
class Problems {
public:
    explicit Problems(std::string_view format) : _format(format) {}

    void Report(std::string_view problem, size_t position) {
        if (_reported) {
            ++_more;
            return;
        }
        _reported = true;
        std::string message(problem);
        message += " at ";
        message += std::to_string(position);
        message += " in \"";
        message += _format;
        message += '"';
        Log::Warning(Tag, message);
    }
    // Once the whole format is read.
    void LogCount() const {
        if (_more == 0) return;
        Log::Warning(Tag, std::to_string(_more) + " more bad placeholders in \"" + std::string(_format) + '"');
    }

private:
    std::string_view _format;
    bool _reported = false;
    size_t _more = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A result longer than this is not kept in the per-thread buffer after the call.
constexpr size_t KeptCapacity = 4096;

// Appends the composite text to `out`. `Args` is an initializer list of views
// or a vector of arguments; either is read by index.
template <typename Args>
void Compose(std::string& out, std::string_view format, const Args& args, const Culture& culture) {
    Problems problems(format);
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
            } else {
                problems.Report("Unmatched '}'", i);
                ++i;
            }
            continue;
        }
        if (c != '{') {
            // Copy the run of plain text up to the next brace in one go.
            size_t next = format.find_first_of("{}", i);
            if (next == std::string_view::npos) next = format.size();
            out.append(format.substr(i, next - i));
            i = next;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }

        const size_t start = i;
        const size_t close = format.find('}', start + 1);
        if (close == std::string_view::npos) {
            problems.Report("Unclosed placeholder", start);
            break;
        }
        std::string_view item = format.substr(start + 1, close - start - 1);
        i = close + 1;
        if (item.find('{') != std::string_view::npos) {
            problems.Report("Bad placeholder", start);
            continue;
        }

        size_t digits = 0;
        size_t index = 0;  // at most nine digits: no overflow
        while (digits < item.size() && IsDigit(item[digits])) index = index * 10 + static_cast<size_t>(item[digits++] - '0');
        size_t after = digits;
        while (after < item.size() && item[after] == ' ') ++after;
        const bool hasSpec = after < item.size() && item[after] == ':';
        if (digits == 0 || digits > 9 || (after < item.size() && !hasSpec)) {
            problems.Report("Bad placeholder", start);
            continue;
        }
        if (index >= args.size()) {
            problems.Report("Placeholder index " + std::to_string(index) + " beyond the " +
                                std::to_string(args.size()) + " arguments",
                            start);
            continue;
        }
        std::string_view spec = hasSpec ? item.substr(after + 1) : std::string_view{};
        const size_t before = out.size();
        try {
            FormatArgView(args.begin()[index]).AppendTo(out, spec, culture);
        } catch (const std::exception& error) {
            out.resize(before);
            problems.Report(std::string("Format \"") + std::string(spec) + "\" not applicable (" + error.what() + ")",
                            start);
        }
    }
    problems.LogCount();
}

// The text is composed in a buffer kept per thread and then copied to where
// it goes, so an argument may borrow from the string being written. A call made
// while the buffer is in use (a log sink that formats) composes in its own.
class Composed {
public:
    template <typename Args>
    Composed(std::string_view format, const Args& args, const Culture& culture) {
        State& state = Shared();
        if (!state.Busy) {
            state.Busy = true;
            _buffer = &state.Buffer;
            _buffer->clear();
        }
        try {
            Compose(*_buffer, format, args, culture);
        } catch (...) {
            Release();
            throw;
        }
    }
    ~Composed() { Release(); }
    Composed(const Composed&) = delete;
    Composed& operator=(const Composed&) = delete;

    const std::string& Text() const { return *_buffer; }

private:
    void Release() {
        if (_buffer == &_own) return;
        if (_buffer->capacity() > KeptCapacity) std::string().swap(*_buffer);
        Shared().Busy = false;
        _buffer = &_own;
    }

    struct State {
        std::string Buffer;
        bool Busy = false;
    };
    static State& Shared() {
        thread_local State state;
        return state;
    }
    std::string _own;
    std::string* _buffer = &_own;
};

}  // namespace

std::string Format(std::string_view format, std::initializer_list<FormatArgView> args, const Culture& culture) {
    return Composed(format, args, culture).Text();
}

std::string Format(std::string_view format, const std::vector<FormatArg>& args, const Culture& culture) {
    return Composed(format, args, culture).Text();
}

void FormatTo(std::string& out, std::string_view format, std::initializer_list<FormatArgView> args,
              const Culture& culture) {
    out.assign(Composed(format, args, culture).Text());
}

void FormatTo(std::string& out, std::string_view format, const std::vector<FormatArg>& args, const Culture& culture) {
    out.assign(Composed(format, args, culture).Text());
}

}  // namespace tindrel::core
