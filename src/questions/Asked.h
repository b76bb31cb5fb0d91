#pragma once

namespace sx {

// How asking came out: settled, or the run ends here.
enum class Asked {
    settled,
    abandoned,  // an answer began with "!"
    exhausted,  // the source gives no more answers; nothing more is drawn
    stopped,    // the source would not have a refused answer or a skipped question asked again
};

}  // namespace sx
