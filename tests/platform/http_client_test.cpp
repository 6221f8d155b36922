/*
 * Exercises HttpClient against a small loopback server and against transports that need no
 * network. A request returns at once and its callback runs later from poll(), so the tests start
 * requests, then poll until the flags in their Result objects are set. LocalServer answers on
 * threads of its own while callbacks run on the test's thread, which is why Result needs no lock.
 * HttpTransport is the replaceable part: CurlTransport does real transfers with set limits,
 * FailingTransport refuses everything, and a local class shows how answers can be made up on the
 * spot.
 */
#include "platform/http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

using namespace std::chrono_literals;
using platform::CurlTransport;
using platform::HttpClient;
using platform::HttpResponse;

namespace {

// A real HTTP server on 127.0.0.1 only, on a free port, for the length of one test.
class LocalServer {
 public:
  // The order matters: routes are registered first, then the port is bound, and only then does the
  // thread start serving, so no request can arrive before its handler exists.
  LocalServer() {
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello", "text/plain");
    });
    server_.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
      // Decode the raw body by hand so the order of the fields is kept.
      std::string out = req.get_header_value("Content-Type") + "\n";
      std::size_t start = 0;
      // With <= an empty body or a trailing & still gives one last empty pair. For "a=1&b=2",
      // which is 7 long, start goes 0, 4, 8 and the loop ends.
      while (start <= req.body.size()) {
        std::size_t end = req.body.find('&', start);
        if (end == std::string::npos)
          end = req.body.size();
        std::string pair = req.body.substr(start, end - start);
        std::size_t eq = pair.find('=');
        // The true argument turns + into a space, as form encoding needs; a real plus sign arrives
        // as %2B and is kept.
        out += httplib::detail::decode_url(pair.substr(0, eq), true) + "=" +
               httplib::detail::decode_url(pair.substr(eq + 1), true) + "\n";
        start = end + 1;
      }
      res.set_content(out, "text/plain; charset=utf-8");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("not here", "text/plain");
    });
    server_.Get("/boom", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("broken", "text/plain");
    });
    server_.Get("/to-hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("/hello");
    });
    // This target and the ftp one below use schemes the client must not follow. Following this one
    // would put the contents of a local file into the response body.
    server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/passwd");
    });
    server_.Get("/to-ftp", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("ftp://127.0.0.1:1/x");
    });
    server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      // Longer than the 300 ms total timeout one test sets, yet well inside pollUntil's 5 s limit,
      // so the route serves both for timing out and for waiting patiently.
      std::this_thread::sleep_for(1200ms);
      res.set_content("slow", "text/plain");
    });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      // 64 KiB is four times the 16 KiB cap that the body limit test sets.
      res.set_content(std::string(64 * 1024, 'b'), "application/octet-stream");
    });
    // Binding here and not in the thread means port_ is known before url() can be called. The
    // system picks the port, so it does not clash with one in use.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Waits at most 200 times 5 ms, one second, for the thread to start listening. The constructor
    // returns either way, and running() tells whether it worked.
    for (int i = 0; i < 200 && !server_.is_running(); ++i)
      std::this_thread::sleep_for(5ms);
  }
  ~LocalServer() {
    // stop() makes the listening call return so that join() can finish. The join has to come
    // before the members are destroyed: the thread uses server_, and destroying a joinable
    // std::thread ends the program.
    server_.stop();
    thread_.join();
  }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  bool running() const { return port_ > 0 && server_.is_running(); }

 private:
  httplib::Server server_;
  // Starts below zero so that running() stays false unless a port was really bound.
  int port_ = -1;
  std::thread thread_;
};

// Polls like a frame loop until `done` or the time is up.
template <typename Done>
bool pollUntil(HttpClient& client, Done done, std::chrono::milliseconds limit = 5000ms) {
  // The steady clock is not moved by changes to the system time. Because done() is tested before
  // the deadline, a result delivered by the last poll still counts even if the limit has passed by
  // then.
  auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end)
      return false;
    // Callbacks run inside poll(), so sleeping alone would never make done() true.
    client.poll();
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

// Stores what a callback delivers. The callback captures this, so the object must stay in place
// until its request has finished or been cancelled; called tells a failed response from none at
// all.
struct Result {
  bool called = false;
  HttpResponse response;
  platform::HttpCallback callback() {
    return [this](const HttpResponse& r) {
      called = true;
      response = r;
    };
  }
};

}  // namespace

TEST(FormEncoding, OrderAndUtf8AreKept) {
  // The given order is kept, b before a. A space becomes +, the & and = inside a value become %26
  // and %3D, and each Chinese character becomes its three UTF-8 bytes.
  EXPECT_EQ(platform::formUrlEncode({{"b", "2"}, {"a", "x y&z=1"}, {"名", "中文"}}),
            "b=2&a=x+y%26z%3D1&%E5%90%8D=%E4%B8%AD%E6%96%87");
  EXPECT_EQ(platform::formUrlEncode({}), "");
}

TEST(HttpUrls, OnlyHttpAndHttps) {
  EXPECT_TRUE(platform::isHttpUrl("http://127.0.0.1/x"));
  EXPECT_TRUE(platform::isHttpUrl("HTTPS://example.org"));
  EXPECT_FALSE(platform::isHttpUrl("file:///etc/passwd"));
  EXPECT_FALSE(platform::isHttpUrl("ftp://example.org/"));
  EXPECT_FALSE(platform::isHttpUrl("javascript:alert(1)"));
  // The scheme alone is not enough: an address with no host, or with a space in it, is refused
  // too.
  EXPECT_FALSE(platform::isHttpUrl("http://"));
  EXPECT_FALSE(platform::isHttpUrl("http:///path"));
  EXPECT_FALSE(platform::isHttpUrl("http://a b/"));
  EXPECT_FALSE(platform::isHttpUrl(""));
}

TEST(HttpClient, GetOk) {
  LocalServer server;
  ASSERT_TRUE(server.running());
  HttpClient client;
  Result result;
  client.get(server.url("/hello"), result.callback());
  // However fast the server is, the callback has to wait for poll(), so the caller can finish its
  // own setup first.
  EXPECT_FALSE(result.called);
  EXPECT_TRUE(client.busy());
  ASSERT_TRUE(pollUntil(client, [&] { return result.called; }));
  EXPECT_TRUE(result.response.ok) << result.response.error;
  EXPECT_EQ(result.response.status, 200);
  EXPECT_EQ(result.response.body, "hello");
  EXPECT_EQ(result.response.finalUrl, server.url("/hello"));
  EXPECT_FALSE(client.busy());
}

TEST(HttpClient, PostFormFieldsArriveInOrderWithChineseIntact) {
  LocalServer server;
  HttpClient client;
  Result result;
  client.postForm(
      server.url("/form"),
      {{"zeta", "1"}, {"alpha", "驾校 考试 通过！"}, {"mid", "a&b=c+d%"}, {"名字", "小红"}},
      result.callback());
  ASSERT_TRUE(pollUntil(client, [&] { return result.called; }));
  ASSERT_TRUE(result.response.ok) << result.response.error;
  EXPECT_EQ(result.response.body,
            "application/x-www-form-urlencoded\n"
            "zeta=1\nalpha=驾校 考试 通过！\nmid=a&b=c+d%\n名字=小红\n");
}

TEST(HttpClient, ErrorStatusesAreNotOk) {
  LocalServer server;
  HttpClient client;
  Result missing, boom;
  client.get(server.url("/missing"), missing.callback());
  client.get(server.url("/boom"), boom.callback());
  ASSERT_TRUE(pollUntil(client, [&] { return missing.called && boom.called; }));
  EXPECT_FALSE(missing.response.ok);
  EXPECT_EQ(missing.response.status, 404);
  // An error status still delivers the server's body and status; only ok and the error text mark
  // it as failed.
  EXPECT_EQ(missing.response.body, "not here");
  EXPECT_NE(missing.response.error.find("404"), std::string::npos);
  EXPECT_FALSE(boom.response.ok);
  EXPECT_EQ(boom.response.status, 500);
}

TEST(HttpClient, RedirectsFollowHttpButRefuseOtherSchemes) {
  LocalServer server;
  HttpClient client;
  Result ok, file, ftp;
  client.get(server.url("/to-hello"), ok.callback());
  client.get(server.url("/to-file"), file.callback());
  client.get(server.url("/to-ftp"), ftp.callback());
  ASSERT_TRUE(pollUntil(client, [&] { return ok.called && file.called && ftp.called; }));
  EXPECT_TRUE(ok.response.ok) << ok.response.error;
  EXPECT_EQ(ok.response.body, "hello");
  // After a redirect finalUrl is the address that answered, not the one that was asked for.
  EXPECT_EQ(ok.response.finalUrl, server.url("/hello"));
  EXPECT_FALSE(file.response.ok);
  EXPECT_TRUE(file.response.body.empty());
  EXPECT_FALSE(file.response.error.empty());
  EXPECT_FALSE(ftp.response.ok);
}

TEST(HttpClient, NonHttpAddressesFailAtTheNextPollNotInsideGet) {
  HttpClient client;
  Result result;
  client.get("file:///etc/passwd", result.callback());
  EXPECT_FALSE(result.called);
  // A single poll is enough, as no transfer is needed to refuse the address.
  client.poll();
  EXPECT_TRUE(result.called);
  EXPECT_FALSE(result.response.ok);
  EXPECT_TRUE(result.response.body.empty());
}

TEST(HttpClient, SlowServerDoesNotBlockPoll) {
  LocalServer server;
  HttpClient client;
  Result result;
  client.get(server.url("/slow"), result.callback());
  auto longest = std::chrono::steady_clock::duration::zero();
  auto end = std::chrono::steady_clock::now() + 10s;
  int frames = 0;
  while (!result.called && std::chrono::steady_clock::now() < end) {
    auto start = std::chrono::steady_clock::now();
    client.poll();
    // Only poll() is timed, with the sleep left out. If it waited for the server, this would come
    // near 1200 ms, far over the 50 ms bound.
    longest = std::max(longest, std::chrono::steady_clock::now() - start);
    ++frames;
    std::this_thread::sleep_for(16ms);  // a frame
  }
  ASSERT_TRUE(result.called);
  EXPECT_TRUE(result.response.ok) << result.response.error;
  // 1200 ms at 16 ms a frame is about 75 frames, so 30 leaves room for a slow machine.
  EXPECT_GT(frames, 30);  // ~1.2 s of frames went by while waiting
  EXPECT_LT(longest, 50ms);
}

TEST(HttpClient, TotalTimeoutAndBodyCap) {
  LocalServer server;
  CurlTransport::Options options;
  options.totalTimeoutMs = 300;
  options.maxBodyBytes = 16 * 1024;
  HttpClient client(std::make_unique<CurlTransport>(options));
  // All three requests share one client, so the success of hello shows that a timeout or an
  // oversized body fails only its own request.
  Result slow, big, hello;
  client.get(server.url("/slow"), slow.callback());
  client.get(server.url("/big"), big.callback());
  client.get(server.url("/hello"), hello.callback());
  ASSERT_TRUE(pollUntil(client, [&] { return slow.called && big.called && hello.called; }));
  EXPECT_FALSE(slow.response.ok);
  EXPECT_FALSE(big.response.ok);
  EXPECT_NE(big.response.error.find("larger"), std::string::npos) << big.response.error;
  EXPECT_TRUE(hello.response.ok);
}

TEST(HttpClient, OfflineFailsAtOnce) {
  LocalServer server;
  HttpClient client;
  client.setOffline(true);
  Result result;
  auto start = std::chrono::steady_clock::now();
  client.get(server.url("/hello"), result.callback());
  EXPECT_FALSE(result.called);  // never inside get()
  client.poll();
  EXPECT_TRUE(result.called);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
  EXPECT_FALSE(result.response.ok);
  EXPECT_EQ(result.response.error, "offline");

  // Going offline fails what is in flight, too.
  client.setOffline(false);
  Result inFlight;
  client.get(server.url("/slow"), inFlight.callback());
  // One poll between the request and the switch gives the transfer a chance to start, so the
  // failure covers more than requests still waiting.
  client.poll();
  client.setOffline(true);
  client.poll();
  EXPECT_TRUE(inFlight.called);
  EXPECT_FALSE(inFlight.response.ok);
  EXPECT_FALSE(client.busy());
}

TEST(HttpClient, CancelledCallbacksNeverFire) {
  LocalServer server;
  HttpClient client;
  Result cancelled, kept;
  auto id = client.get(server.url("/hello"), cancelled.callback());
  client.get(server.url("/hello"), kept.callback());
  client.cancel(id);
  client.cancel(12345);  // unknown: ignored
  ASSERT_TRUE(pollUntil(client, [&] { return kept.called; }));
  // The kept request may finish before the cancelled one would have, so further polls give a late
  // callback the chance to show itself.
  for (int i = 0; i < 20; ++i)
    client.poll();
  EXPECT_FALSE(cancelled.called);
  EXPECT_FALSE(client.busy());
}

TEST(HttpClient, FailingTransportFailsEverythingAtTheNextPoll) {
  HttpClient client(std::make_unique<platform::FailingTransport>("no network here"));
  Result result;
  client.postForm("https://example.org/x", {{"a", "b"}}, result.callback());
  EXPECT_FALSE(result.called);
  client.poll();
  ASSERT_TRUE(result.called);
  EXPECT_FALSE(result.response.ok);
  EXPECT_EQ(result.response.error, "no network here");
}

// A game-level responder answers some requests itself and passes the rest on.
TEST(HttpClient, ResponderTransportCanAnswerWithoutTheNetwork) {
  class Responder : public platform::HttpTransport {
   public:
    // Only queues the answer, because a callback must not run inside get(). The request's id is
    // stored with the response so the answer can be matched to its request.
    void start(platform::HttpRequest request) override {
      HttpResponse r;
      r.ok = true;
      r.status = 200;
      r.body = "local:" + request.url;
      r.finalUrl = request.url;
      queued_.emplace_back(request.id, r);
    }
    void cancel(platform::RequestId) override {}
    // Hands over the queued answers and clears the queue, so each request is answered once and
    // busy() turns false again.
    void poll(std::vector<Completion>& finished) override {
      for (auto& c : queued_)
        finished.push_back(c);
      queued_.clear();
    }
    bool busy() const override { return !queued_.empty(); }

   private:
    std::vector<Completion> queued_;
  };
  HttpClient client(std::make_unique<Responder>());
  Result result;
  client.get("https://kerbside.example/news", result.callback());
  client.poll();
  ASSERT_TRUE(result.called);
  EXPECT_EQ(result.response.body, "local:https://kerbside.example/news");
}
