/*
 * Sends GET and POST requests alike through one catch-all dispatcher, which records the request
 * and then looks its path up in the route table. Requests run on the server's own threads while
 * the test changes routes and reads counts, so the tables share one mutex. The constructor returns
 * once the server listens or the wait runs out; the destructor ends the listening thread and waits
 * for it.
 */
#pragma once
// A real HTTP server on 127.0.0.1, on a free port, for the length of one test. Routes can be
// changed while it runs; every request is counted by path, and form posts are kept raw.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace game::testing_support {

class PromoServer {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  PromoServer() {
    auto dispatch = [this](const httplib::Request& request, httplib::Response& response) {
      // Copied out under the lock and called after it is released, so a slow handler holds up
      // neither route() nor hits(), and may call them itself.
      Handler handler;
      {
        std::lock_guard lock(mutex_);
        // Counted before the route lookup, so a request answered with 404 counts too.
        ++hits_[request.path];
        if (request.method == "POST") {
          posts_.push_back(request.body);
        }
        auto found = routes_.find(request.path);
        if (found != routes_.end()) {
          handler = found->second;
        }
      }
      if (handler) {
        handler(request, response);
      } else {
        response.status = 404;
      }
    };
    server_.Get(".*", dispatch);
    server_.Post(".*", dispatch);
    // Binding before the thread starts means url() already has the real port.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Waits at most 400 x 5 ms, about 2 seconds, and does not report a failure; running() tells.
    for (int i = 0; i < 400 && !server_.is_running(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  ~PromoServer() {
    // Raised before stop(), so a handler that polls stopping() can return and join() does not wait
    // for it forever.
    stopping_ = true;
    server_.stop();
    thread_.join();
  }
  PromoServer(const PromoServer&) = delete;
  PromoServer& operator=(const PromoServer&) = delete;

  void route(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(handler);
  }
  void serve(const std::string& path, std::string body, std::string type = "application/json") {
    route(path, [body = std::move(body), type = std::move(type)](const httplib::Request&,
                                                                 httplib::Response& response) {
      response.set_content(body, type);
    });
  }
  int hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto found = hits_.find(path);
    return found == hits_.end() ? 0 : found->second;
  }
  std::vector<std::string> posts() const {
    std::lock_guard lock(mutex_);
    return posts_;
  }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  bool running() const { return port_ > 0 && server_.is_running(); }
  // For handlers that hang: true once the test is ending, so they let go.
  bool stopping() const { return stopping_; }

 private:
  httplib::Server server_;
  int port_ = -1;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, Handler> routes_;
  std::map<std::string, int> hits_;
  std::vector<std::string> posts_;
  std::atomic<bool> stopping_{false};
};

}  // namespace game::testing_support
