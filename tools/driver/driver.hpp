#pragma once

#include "tools/driver/harness.hpp"

namespace torva {

/// The harness, operated by JSON commands; docs/driver.md lists them.
class Driver {
public:
    explicit Driver(GameOptions options);

    /// Why the game could not start.
    [[nodiscard]] const Problem& problem() const { return problem_; }
    [[nodiscard]] Record answer(std::string_view line);
    /// The answer as one line of JSON. A byte that is no part of UTF-8, as a damaged saved file may hold, is a
    /// replacement mark there, so that every line parses.
    [[nodiscard]] std::string answerLine(std::string_view line);

private:
    void perform(const Record& command);
    [[nodiscard]] std::optional<Point> pointIn(const Record& command, const char* x = "x", const char* y = "y");
    [[nodiscard]] bool hasServer();

    void step(const Record& command);
    void settle(const Record& command);
    void tap(const Record& command);
    void press(const Record& command);
    void touch(const Record& command);
    void drag(const Record& command);
    void type(const Record& command);
    void key(const Record& command);
    void system(const Record& command);
    void scene(const Record& command);
    void open(const Record& command);
    void restart(const Record& command);
    void requests(const Record& command);
    void fail(const Record& command);
    void appMaster(const Record& command);
    void disk(const Record& command);
    void shot(const Record& command);
    void look(const Record& command);
    void texts(const Record& command);

    Problem problem_;
    Record answer_;
    Harness game_;
};

} // namespace torva
