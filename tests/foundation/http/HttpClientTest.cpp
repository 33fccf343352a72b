/*
 * Runs the HTTP client, its download queue and its repeating and waiting wrappers against a
 * loopback server or a scripted operation. The server's answers are queued before the requests
 * that use them, and its recorded requests show what was really sent. A response code of -1 stands
 * for a request that got no usable answer. Tests of the wrappers measure when each attempt was
 * made, in unscaled time.
 */
#include <fstream>

#include "engine/base/Time.h"
#include "foundation/http/DownloadingQueue.h"
#include "foundation/http/EngineHttpClient.h"
#include "foundation/http/HttpFixture.h"
#include "foundation/http/policies/IncrementalRepeater.h"
#include "foundation/http/policies/InternetReachabilityWaiter.h"
#include "foundation/http/policies/UniformRepeater.h"
#include "platform/NetworkState.h"
#include "platform/Platform.h"
#include "platform/desktop/TemporaryFolder.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The base class makes the server first, since the client's address is taken from it.
class HttpClientTest : public HttpFixture {
protected:
    std::string FileText() const {
        std::ifstream stream(file);
        return {std::istreambuf_iterator<char>(stream), {}};
    }
    // Counts whatever lies in the folder, so a partial download left behind would be noticed.
    long FileCount() const { return std::distance(std::filesystem::directory_iterator(folder.Path()), {}); }

    // The address ends in extra slashes on purpose: "/find" must still be requested as "/find".
    const std::shared_ptr<EngineHttpClient> client = std::make_shared<EngineHttpClient>(server.Url("//"));
    const TemporaryFolder folder;
    // Built from folder, which therefore has to be declared above it. Nothing is written until a
    // test does so.
    const std::filesystem::path file = folder.Path() / "map.bin";
};

// Parameters join the query already in the address with "&". A header set on one request goes
// along with the next one of the same client, while the tag given to IfNonMatch belongs to its own
// request. Tags are passed and returned without the quotes they have on the wire.
TEST_F(HttpClientTest, EncodesParametersAndKeepsHeadersOnTheClient) {
    server.Answer(404, "gone", "etag: \"abc\"\r\n");
    server.Answer(200);
    const HttpGetResponse response = Await(client->Get("/find?v=1")
                                               ->SetParameter("q", "a&b c")
                                               ->SetParameter("n", 2)
                                               ->SetHeader("X-Tag", "kept")
                                               ->IfNonMatch("old")
                                               ->SendAsync());
    EXPECT_EQ(response.responseCode, 404);
    EXPECT_EQ(response.body, "gone");
    EXPECT_EQ(response.ETag(), "abc");
    Await(client->Post(server.Url("/scores"), "{}")->SendAsync());

    const auto requests = server.Requests();
    EXPECT_THAT(requests.at(0),
                AllOf(StartsWith("GET /find?v=1&q=a%26b%20c&n=2 "), HasSubstr("If-None-Match: \"old\"")));
    EXPECT_THAT(requests.at(1),
                AllOf(StartsWith("POST /scores "), HasSubstr("X-Tag: kept"), Not(HasSubstr("If-None-Match")),
                      HasSubstr("Content-Type: application/json"), testing::EndsWith("\r\n\r\n{}")));
}

TEST_F(HttpClientTest, RefusesOtherSchemesAndSplitHeadersAndKeepsCredentialsFromOtherHosts) {
    EXPECT_THROW(Await(client->Get("file:///etc/passwd")->SendAsync()), std::invalid_argument);
    // A line break in a value would start a second header, here C, so the value is refused.
    EXPECT_THROW(Await(EngineHttpClient().Get(server.Url())->SetHeader("A", "b\r\nC: d")->SendAsync()),
                 std::invalid_argument);
    server.Answer(302, "", "Location: file:///etc/passwd\r\n");
    // A redirect to a forbidden scheme comes from the server and not from the caller, so it is a
    // failed response and no exception.
    EXPECT_EQ(Await(client->Get("/")->SendAsync()).responseCode, -1);

    LoopbackServer other;
    other.Answer(200, "moved");
    server.Answer(302, "", "ETag: first\r\nLocation: " + other.Url("/new") + "\r\n");
    client->SetBasicAuthorizationToken("c2VjcmV0");
    const HttpGetResponse response = Await(client->Get("/")->SendAsync());
    EXPECT_EQ(response.body, "moved");
    // The tag came with the redirect, and a response must hold only the headers of the final
    // answer.
    EXPECT_EQ(response.ETag(), std::nullopt);
    EXPECT_THAT(server.Requests().back(), HasSubstr("Authorization: Basic c2VjcmV0"));
    // The redirect leads to another server, which must not be given the credentials meant for the
    // first.
    EXPECT_THAT(other.Requests().at(0), Not(HasSubstr("Authorization")));
}

TEST_F(HttpClientTest, OnlyACompleteAnswerReplacesTheFile) {
    std::ofstream(file) << "mine";
    server.Answer(500, "error page");
    // Promises 100 bytes and sends 3, so it must fail in spite of its status 200.
    server.AnswerRaw("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\ncut");
    server.AnswerRaw("");
    for (const int code : {500, -1, -1})
        EXPECT_EQ(Await(client->DownloadFile("/map", file)->SendAsync()).responseCode, code);
    // The two broken answers are logged. The 500 was a complete answer and is not.
    EXPECT_EQ(TimesLogged("Network exception"), 2);

    EngineCancellationTokenSource cancellation;
    const auto unanswered = client->DownloadFile("/map", file)->SendAsync(cancellation.get_token());
    // No answer is queued for this fourth request. Waiting until the server has it makes sure the
    // cancellation meets a download under way.
    RunUntil([&] { return server.Requests().size() == 4; });
    cancellation.request_stop();
    EXPECT_THROW(Await(unanswered), OperationCanceledException);
    EXPECT_EQ(FileText(), "mine");
    EXPECT_EQ(FileCount(), 1);
}

// The server sees four requests: the 503, its retry, the one with the tag and the one for the
// other file. Their order decides which answer each gets.
TEST_F(HttpClientTest, AQueuedDownloadSurvivesOne503ThenRevalidatesAndKeepsItsFile) {
    server.Answer(503);
    server.Answer(200, "fresh", "ETag: \"v1\"\r\n");
    server.Answer(304, "", "ETag: \"v1\"\r\n");
    server.Answer(200, "other");
    const auto queue = Make<DownloadingQueue>(client);
    const auto first = std::make_shared<DownloadFileRequest>("/map", file);
    queue->Enqueue(first);
    EXPECT_EQ(Await(first->Task()).path, file);

    const auto again = std::make_shared<DownloadFileRequest>("/map", file, first->Task().Get().eTag);
    const auto untagged = std::make_shared<DownloadFileRequest>("/other", folder.Path() / "other");
    queue->Enqueue(again);
    queue->Enqueue(untagged);
    // The queue works in order, so once the last request is done the one before it is done too.
    Await(untagged->Task());
    EXPECT_EQ(again->Task().Get().responseCode, 304);
    // A 304 brings no file, so no path is given and the old text stays.
    EXPECT_EQ(again->Task().Get().path, std::nullopt);
    EXPECT_EQ(FileText(), "fresh");
    EXPECT_THAT(server.Requests().at(2), HasSubstr("If-None-Match: \"v1\""));
    // The tag of the request before must not stay on the client they share.
    EXPECT_THAT(server.Requests().at(3), Not(HasSubstr("If-None-Match")));
    EXPECT_FALSE(queue->InProgress());
}

// No answers are queued, so only cancelling can end these requests. The first one's own token
// cancels it alone and at once. The token of the run then ends the other, after a frame, and
// leaves the queue idle.
TEST_F(HttpClientTest, CancellingARunCancelsAllItsRequests) {
    EngineCancellationTokenSource run;
    EngineCancellationTokenSource own;
    const auto queue = Make<DownloadingQueue>(client);
    queue->SetExecutionCancellationToken(run.get_token());
    const std::vector requests{std::make_shared<DownloadFileRequest>("/a", file, std::nullopt, own.get_token()),
                               std::make_shared<DownloadFileRequest>("/b", file)};
    for (const auto& request : requests) queue->Enqueue(request);
    own.request_stop();
    EXPECT_TRUE(requests[0]->Task().IsCanceled());
    EXPECT_TRUE(queue->InProgress());
    run.request_stop();
    RunFrames();
    EXPECT_TRUE(requests[1]->Task().IsCanceled());
    EXPECT_FALSE(queue->InProgress());
}

/// Answers from a list, and notes when it was sent, in tenths of a second.
struct Scripted : IHttpOperation<HttpResponse> {
    explicit Scripted(std::vector<int> codes) : codes(std::move(codes)) {}
    Future<HttpResponse> SendAsync(CancellationToken) override {
        // Noted before the code is looked up, so the size less one is the index of this attempt.
        // An attempt beyond the list makes at() throw.
        sentAt.push_back(RoundToInt(static_cast<float>((Time::UnscaledNow() - start) * 10)));
        return Future<HttpResponse>::Completed({codes.at(sentAt.size() - 1)});
    }
    std::vector<int> codes;
    std::vector<int> sentAt;
    // Times count from construction, so the operation has to be made right before it is sent.
    double start = Time::UnscaledNow();
};

TEST_F(HttpClientTest, RepeatersRetryErrorStatusesAtTheirOwnPace) {
    // With game time standing still, the pauses must be measured in unscaled time or they would
    // never end.
    Time::SetScale(0);
    const auto expect = [](std::vector<int> codes, auto wrap, int result, std::vector<int> sentAt) {
        const auto operation = Make<Scripted>(std::move(codes));
        EXPECT_EQ(Await(wrap(operation)->SendAsync()).responseCode, result);
        EXPECT_EQ(operation->sentAt, sentAt);
    };
    // The 503 is retried after a second. The 400 is final, so the 200 is never asked for.
    expect({503, 400, 200}, AddUniformRepeater<Scripted>, 400, {0, 10});
    expect({-1}, AddUniformRepeater<Scripted>, -1, {0});
    // The pause grows by a second each time: 1 s, then 2 s, which puts the attempts at 0, 10 and
    // 30 tenths. The 399 is returned as it is.
    expect({503, 503, 399}, AddIncrementalRepeater<Scripted>, 399, {0, 10, 30});
    // The second pause would be 2 s but is held to 1500 ms, as is the third: 0, 10, 25, 40.
    expect({500, 500, 500, 200},
           [](auto sent) { return AddIncrementalRepeater(sent)->SetMaxDelay(1500)->MakeInfinity(); }, 200,
           {0, 10, 25, 40});
}

TEST_F(HttpClientTest, NothingIsSentWhileOffline) {
    Platform::Network().Report(NetworkReachability::NotReachable);
    const auto operation = Make<Scripted>(std::vector{200});
    const auto sent = AddInternetReachabilityWaiter(operation)->SendAsync();
    RunSeconds(2.5);
    Platform::Network().Report(NetworkReachability::ReachableViaLocalAreaNetwork);
    RunSeconds(1);
    EXPECT_EQ(sent.Get().responseCode, 200);
    // The network is back after 2.5 s but the request goes out at 3.0 s, so the waiter does not
    // act at the very moment of the report.
    EXPECT_THAT(operation->sentAt, ElementsAre(30));
}

}  // namespace
}  // namespace Inkvale
