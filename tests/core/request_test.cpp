/*
 * Sends real requests over loopback to a small server inside the test and checks what is posted,
 * when it is sent again and which answers reach the caller. A test sets the answer, sends, lets
 * the game settle, and then takes the noted forms and serials. The server's handler and the test
 * share these under one mutex. Replies are counted by the callback, so a dropped or failed request
 * shows as a missing count.
 */
#include "core/loaders.hpp"
#include "core/loading_indicator.hpp"
#include "core/request.hpp"
#include "core/request_layer.hpp"
#include "core/settings.hpp"
#include "core/table_requests.hpp"
#include "localserver/frame/http_endpoint.hpp"
#include "tests/support/game.hpp"

#include <mutex>

namespace torva {
namespace {

using namespace testing;

/// Sends to a server on loopback that notes every form body and gives one answer to all.
class RequestLayer : public Test {
protected:
    void SetUp() override {
        // Port 0 lets the system choose a free port, so the address can be read only after the
        // start.
        ASSERT_TRUE(endpoint_.start(0));
        setting().SERVER_LISTS.at(SERVER_NO() - 1).url = endpoint_.baseUrl();
        UID() = 7;
    }

    void answerWith(server::HttpReply reply) {
        const std::lock_guard lock(mutex_);
        answer_ = std::move(reply);
    }

    // Taking also empties the list, so the next check sees just what was sent since.
    std::vector<std::string> takeForms() {
        const std::lock_guard lock(mutex_);
        return std::exchange(forms_, {});
    }

    std::vector<std::string> takeSerials() {
        const std::lock_guard lock(mutex_);
        return std::exchange(serials_, {});
    }

    void ask(const Request& request = Request{300}) {
        send(game.root(), request, [this](const Reply&) { ++replies; });
        game.settle();
    }

    Game game;
    int replies = 0;

private:
    server::HttpReply serve(std::string_view form, std::string_view serial) {
        const std::lock_guard lock(mutex_);
        forms_.emplace_back(form);
        serials_.emplace_back(serial);
        return answer_;
    }

    // Declared before the endpoint, whose handler uses these members: they exist before it is
    // built and outlive it on destruction.
    std::mutex mutex_;
    std::vector<std::string> forms_;
    std::vector<std::string> serials_;
    server::HttpReply answer_{.body = R"({"code":0})"};
    server::HttpEndpoint endpoint_{{.post = [this](std::string_view form, std::string_view, std::string_view serial) {
        return serve(form, serial);
    }}};
};

// Unescaped, the key reads reqcode@300&uid@7&language@jp, and the value after the equals sign is
// the account number again.
const std::string plainForm = "reqcode%40300%26uid%407%26language%40jp=7";

TEST_F(RequestLayer, PostsTheEscapedStringWithTheAccountOnceThereIsOne) {
    // The space becomes a plus and the line feed a carriage return with line feed. An account of
    // -1 is still sent, while one that is reset takes the language and the value away with it.
    ask(Request{200}.text("name", "名 b\n"));
    ask(Request{103}.trailingSeparator());
    UID() = -1;
    ask(Request{103});
    setting().language = "tw";
    ask(Request{103});
    UID().reset();
    ask();
    EXPECT_THAT(takeForms(), ElementsAre("reqcode%40200%26name%40%E5%90%8D+b%0D%0A%26uid%407%26language%40jp=7",
                                         "reqcode%40103%26%26uid%407%26language%40jp=7",
                                         "reqcode%40103%26uid%40%2D1%26language%40jp=-1",
                                         "reqcode%40103%26uid%40%2D1%26language%40tw=-1", "reqcode%40300"));
    EXPECT_EQ(replies, 5);
}

TEST_F(RequestLayer, ATypedTextCannotAddAKey) {
    // The separators & and @ are dropped from typed values, so "a&uid@1" shrinks to "auid1" and
    // adds no key of its own.
    EXPECT_EQ(Request{200}.text("name", "a&uid@1").value("id", "@&b").string(), "reqcode@200&name@auid1&id@b");
    EXPECT_FALSE(fitsInRequest("a&b"));

    loadDB(game.root(), "mail&uid@1", "first", {.condition = Record::map({{"title", "x&limit@9"}})}, {});
    saveDB(game.root(), "mail", Record::map({{"id", "1&a@2"}}), Record::map({{"body", "b@c"}}));
    game.settle();
    EXPECT_THAT(game.wholeRequests(), Each(AllOf(Not(HasSubstr("uid@1&")), Not(HasSubstr("&limit@9")),
                                                 Not(HasSubstr("&a@2")), Not(HasSubstr("b@c")))));
}

TEST_F(RequestLayer, ARequestThatNobodyAwaitsIsSentOnceAndFailsQuietly) {
    answerWith({.dropsConnection = true});
    // Without a callback there is one attempt and no dialog, in contrast to the ten attempts made
    // for a caller that waits.
    send(game.root(), Request{104}.number("type", 1));
    game.settle();
    EXPECT_THAT(takeForms(), SizeIs(1));
    EXPECT_FALSE(game.shows("リトライ"));
}

TEST_F(RequestLayer, TriesTenTimesAndThenOffersARetryOfTheSameStringAndSerial) {
    answerWith({.dropsConnection = true});
    ask();
    EXPECT_THAT(takeForms(), AllOf(SizeIs(10), Each(plainForm)));
    const std::vector<std::string> serials = takeSerials();
    ASSERT_THAT(serials, SizeIs(10));
    // One serial covers the ten attempts and the retry that the player presses; the next request
    // gets a different one.
    EXPECT_THAT(serials, Each(AllOf(Not(IsEmpty()), serials.front())));
    EXPECT_EQ(replies, 0);

    answerWith({.body = R"({"code":0})"});
    game.press("リトライ");
    EXPECT_THAT(takeForms(), ElementsAre(plainForm));
    EXPECT_THAT(takeSerials(), ElementsAre(serials.front()));
    EXPECT_EQ(replies, 1);
    EXPECT_FALSE(game.shows("リトライ"));

    ask();
    EXPECT_THAT(takeSerials(), ElementsAre(Not(AnyOf(serials.front(), IsEmpty()))));
}

TEST_F(RequestLayer, AnErrorPageIsNotResentAndReachesNoCaller) {
    // The body alone would pass as a success, so it is the status that decides here.
    answerWith({.status = 500, .body = R"({"code":0})"});
    ask();
    EXPECT_THAT(takeForms(), SizeIs(1));
    EXPECT_TRUE(game.shows("タイトルへ"));
    EXPECT_EQ(replies, 0);
}

TEST_F(RequestLayer, MaintenanceOpensOneAlertAndReleasesEverySender) {
    answerWith({.body = R"({"maintenanceMode":1})"});
    int released = 0;
    // Each pass settles before the next, so the second request meets an alert that is already open
    // and must not add another.
    for (int i = 0; i < 2; ++i)
        ask(Request{300}.onDropped([&] { ++released; }));
    EXPECT_THAT(game.texts(), Contains("メンテナンス中").Times(1));
    game.press("OK");
    EXPECT_EQ(released, 2);
    EXPECT_EQ(replies, 0);
}

TEST_F(RequestLayer, APlayersWordsAreNoSignal) {
    // The signal words stand here as values inside a chat entry, so looking for them anywhere in
    // the body would be wrong.
    answerWith({.body = R"({"code":0,"chat":[{"name":"errorInfo","text":"maintenanceMode"}]})"});
    ask();
    EXPECT_EQ(replies, 1);
}

TEST(Reply, FailsByItsCodeOrAnErrorReportInEitherPlace) {
    Game game;
    struct Case {
        const char* body;
        bool ok;
        const char* errorText;
    };
    // A report of an error outweighs a code of 0, and it may stand at the top or under __bastion.
    // A body without a usable code fails too. The general message is given whenever there is no
    // report, even for a success.
    const Case cases[] = {
        {R"({"code":0,"items":[]})", true, "通信エラーが発生しました"},
        {R"({"code":"0"})", true, "通信エラーが発生しました"},
        {R"({"code":3,"__bastion":{"error_data":{"error_code":3,"error_msg":"足りません"}}})", false, "足りません"},
        {R"({"code":0,"__bastion":{"error_data":{"error_msg":"期限切れ"}}})", false, "期限切れ"},
        {R"({"error_data":{"error_code":12,"error_msg":"凍結中"}})", false, "凍結中"},
        {R"({"code":1})", false, "通信エラーが発生しました"},
        {"<html>", false, "通信エラーが発生しました"},
        {"[]", false, "通信エラーが発生しました"},
    };
    for (const auto& [body, ok, errorText] : cases) {
        const Reply reply(body);
        EXPECT_EQ(reply.ok(), ok) << body;
        EXPECT_EQ(reply.refused(), !ok) << body;
        EXPECT_EQ(reply.errorText(), errorText) << body;
    }
}

TEST_F(RequestLayer, GrantsAreFiledEvenWhenTheSenderHasGone) {
    answerWith({.body = R"({"code":0,"items":[{"no":10000,"num":123}]})"});
    Lifetime sender;
    send(sender, Request{300}.grants({"items"}), [this](const Reply&) { ++replies; });
    // The sender ends before the answer is handled: its callback is skipped, but the 123 coins are
    // still filed.
    sender.end();
    game.settle();
    EXPECT_EQ(itemCount(ITEM_NO_COIN), 123);
    EXPECT_EQ(replies, 0);
}

TEST_F(RequestLayer, FailedLoginDataLeaveTheUserRecordAlone) {
    // A clone, because a copy would follow the changes this test wants to detect.
    const Record before = USER_DATA().clone();
    for (const char* body : {"", "[]", "<html>", R"({"code":1})"}) {
        answerWith({.body = body});
        bool refused = false;
        LoadUserData(game.root(), [&](const Reply& reply) { refused = reply.refused(); });
        // The callback writes to a local of this pass, so the request has to be finished before
        // the pass ends.
        game.settle();
        EXPECT_TRUE(refused) << body;
        EXPECT_TRUE(USER_DATA() == before) << body;
    }
}

} // namespace
} // namespace torva
