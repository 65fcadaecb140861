#pragma once

// Boost.Math's distributions, without the standard streams' start-up.
//
// Their root finders include <iostream> for debugging output that is compiled only with
// BOOST_MATH_INSTRUMENT. With GCC's library every file that includes <iostream> starts the
// standard streams at program start, which makes every start of the desktop program map about
// 300 KiB more of the C++ library for streams it never uses. <istream> and <ostream> declare all
// that the headers need; marking <iostream> as included keeps its start-up out. Should the
// library name its guard otherwise, <iostream> is simply included again, and nothing breaks.
#include <istream>
#include <ostream>
#ifndef _GLIBCXX_IOSTREAM
#define _GLIBCXX_IOSTREAM 1
#define TAVIMAR_SKIPPED_IOSTREAM
#endif

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/hypergeometric.hpp>

#ifdef TAVIMAR_SKIPPED_IOSTREAM
#undef _GLIBCXX_IOSTREAM
#undef TAVIMAR_SKIPPED_IOSTREAM
#endif
