#pragma once

// The distributions of Boost.Math that the report uses, in one place. The report works in double
// (BOOST_MATH_PROMOTE_DOUBLE_POLICY=false, set for the library): promoted to long double, the
// distributions' static initialisers would run the long double special functions whenever the
// report's code is loaded.
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
