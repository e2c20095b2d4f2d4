// The main window's description, and the names by which the program addresses its controls.
#pragma once

#include "platform/description.h"

inline constexpr char 组合框1[] = "组合框1";
inline constexpr char 标签2[] = "标签2";
inline constexpr char 超级编辑框1[] = "超级编辑框1";
inline constexpr char 标签1[] = "标签1";
inline constexpr char 单选框_英文[] = "单选框_英文";
inline constexpr char 单选框_中文[] = "单选框_中文";
inline constexpr char 分组框1[] = "分组框1";
inline constexpr char 选择列表框_字体[] = "选择列表框_字体";
inline constexpr char 按钮_预览[] = "按钮_预览";
inline constexpr char 编辑框_输入文本[] = "编辑框_输入文本";

extern const WindowDescription kMainWindow;
