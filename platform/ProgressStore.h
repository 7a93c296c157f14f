#pragma once

#include <string>
#include <string_view>

// Where a student's progress is kept on their own device, as one text written whole: a
// file on the desktop, the browser's storage on the page. Nothing is ever sent anywhere.
class ProgressStore {
public:
    struct Contents {
        enum class State { Nothing, Read, Unreadable };
        State state = State::Nothing;
        std::string text;
    };

    virtual ~ProgressStore() = default;

    // What is kept: nothing yet, its text, or unreadable (no permission, say).
    virtual Contents read() = 0;
    // Replaces what is kept, whole or not at all; false when it cannot be written.
    virtual bool write(std::string_view text) = 0;
    // Moves what is kept out of the way under another name, for whoever wants to look at
    // it, so that the progress starts anew beside it.
    virtual void setAside() = 0;
};
