/*
 * Waits ten seconds in all, then calls `then` once; `countdown` is a reference, so the caller's
 * field must outlive the routine.
 */
#include "content/InternetWait.h"

engine::Routine WaitForInternet(int& countdown, std::function<void()> then) {
    co_await engine::WaitForSeconds(2.0f);
    countdown = 6;
    while (countdown > 0) {
        co_await engine::WaitForSeconds(1.0f);
        --countdown;
    }
    co_await engine::WaitForSeconds(2.0f);
    then();
}
