#pragma once

// How an ultimate progress bar prints its value and cap.
enum class ProgressBarTextStyle { WholeNumber = 0, Percentage = 1, OneDecimal = 2, Raw = 3 };
