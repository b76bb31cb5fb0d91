#pragma once

namespace sx {

// How asking came out: settled, or the run ends here.
enum class Asked {
    settled,
    abandoned,  // an answer began with "!"
    exhausted,  // the keyboard will give no more keys; nothing more is drawn
};

}  // namespace sx
