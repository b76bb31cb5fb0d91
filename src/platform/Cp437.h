#pragma once

// CP437 codes of the glyphs that the screens use. Texts inside the program are CP437 bytes.
namespace sx::cp437 {
inline constexpr char arrowRight = '\x10';      // ►
inline constexpr char arrowLeft = '\x11';       // ◄
inline constexpr char arrowUp = '\x18';         // ↑
inline constexpr char arrowDown = '\x19';       // ↓
inline constexpr char shadeLight = '\xB0';      // ░
inline constexpr char shadeMedium = '\xB1';     // ▒
inline constexpr char lineVertical = '\xB3';    // │
inline constexpr char lineHorizontal = '\xC4';  // ─
inline constexpr char bulletOperator = '\xF9';  // ∙
inline constexpr char middleDot = '\xFA';       // ·
inline constexpr char squareRoot = '\xFB';      // √
inline constexpr char blackSquare = '\xFE';     // ■
inline constexpr char superscriptTwo = '\xFD';  // ²
}  // namespace sx::cp437
