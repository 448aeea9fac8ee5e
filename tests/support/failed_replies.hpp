#pragma once

#include "localserver/local_server.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "tests/support/game.hpp"

#include <functional>
#include <vector>

namespace torva {

/// One way for a request to fail once, named for the test's trace.
struct FailedReply {
    const char* what;
    server::Fault fault;
};

/// The replies that must never count as success: a refusal, an empty body and JSON of another shape.
inline std::vector<FailedReply> failedReplies() {
    return {{"a refusal", server::Fault::refusal("だめ", 1)},
            {"an empty body", {.body = "", .times = 1}},
            {"JSON of another shape", {.body = R"([0, "", {"code": [1]}])", .times = 1}}};
}

/// A lesson's action, which a failed reply must leave undone.
struct Lesson {
    int state;
    int code; ///< Of the action's request.
    std::function<void(Game&)> open;
    /// Taps only: a press would wait for a reply that is held back.
    std::function<void(Game&)> act;
};

/// After a failed reply a lesson stays at its state, on the client and on the server, and its pointer stays up for
/// another try.
inline void expectTheLessonStays(Game& game, int state) {
    EXPECT_THAT(game.requests(), testing::Not(testing::Contains(testing::StartsWith("reqcode@305"))));
    EXPECT_EQ(tutorialState(), state);
    EXPECT_EQ(game.server().ask(game.uid(), "reqcode@103")["tutorialState"].integer(), state);
    ASSERT_TRUE(game.findName("tutoPointer").alive()) << "the lesson's pointer has gone";
}

/// Fails the lesson's action once with each reply, in a new game each time; when the lesson has stayed, `thenCheck`
/// looks at what else must be undone and tries again.
inline void failTheLessonOnce(const Lesson& lesson, const std::function<void(Game&)>& thenCheck,
                              const std::vector<FailedReply>& failures = failedReplies()) {
    for (const auto& [what, fault] : failures) {
        SCOPED_TRACE(what);
        Game game{{.tutorialState = lesson.state}};
        lesson.open(game);
        game.server().setFault(lesson.code, fault);
        lesson.act(game);
        game.settle();
        ASSERT_NO_FATAL_FAILURE(expectTheLessonStays(game, lesson.state));
        thenCheck(game);
    }
}

/// Holds the action's reply back and goes home before it comes: the lesson must end all the same, at `next` on the
/// client and on the server. `thenCheck` looks at what the action made.
inline void answerTheLessonLate(const Lesson& lesson, int next, const std::function<void(Game&)>& thenCheck) {
    Game game{{.tutorialState = lesson.state}};
    lesson.open(game);
    game.answerLate(lesson.code);
    lesson.act(game);
    ASSERT_TRUE(game.until([&] { return game.holdsReply(); }));
    game.open("mode_home");
    EXPECT_FALSE(game.holdsReply());
    EXPECT_EQ(tutorialState(), next);
    EXPECT_EQ(game.server().ask(game.uid(), "reqcode@103")["tutorialState"].integer(), next);
    thenCheck(game);
}

} // namespace torva
