#include "core/WaitToDoSomething.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace core {

engine::SequenceHandle WaitToDoSomething::DoThis(float waitTime, std::function<void()> callback) {
    engine::Log(engine::FormatNumber(waitTime) + "秒后启动协程");
    return gameObject().StartSequence(WaitForSomething(waitTime, std::move(callback)));
}

engine::Sequence WaitToDoSomething::WaitForSomething(float seconds,
                                                     std::function<void()> callback) {
    // A negative or NaN delay would never (NaN) or oddly end; it means "as soon as possible".
    if (!(seconds >= 0.0f)) seconds = 0.0f;
    engine::Sequence sequence;
    sequence.Wait(seconds).Do(std::move(callback));
    return sequence;
}

void WaitToDoSomething::CancelAll() {
    gameObject().StopAllSequences();
}

}  // namespace core
