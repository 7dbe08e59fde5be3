#pragma once
// Putting together the reasons of design files, which name keys and texts from the file.

#include <initializer_list>
#include <string>
#include <string_view>

// The pattern with "%1".."%9" replaced by the arguments in order.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> args);

// A text from a file as a reason shows it: on one line, control characters and invalid
// UTF-8 escaped as JSON writes them, and a long text cut short with "…".
std::string ShownText(std::string_view text);
