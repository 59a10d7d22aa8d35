#pragma once
// Lists of numbers as Daskin writes them, computed apart from the programs.
#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

namespace formstest {

// " ، " before each number.
inline QString listOf(const std::vector<qint64> &numbers)
{
    QString s;
    for (qint64 n : numbers)
        s += QStringLiteral(" ، ") + QString::number(n);
    return s;
}

// Every product of the prime powers (prime, exponent), ascending: the
// divisors of their product.
inline std::vector<qint64> productsOf(const std::vector<std::pair<qint64, int>> &primes)
{
    std::vector<qint64> d{1};
    for (auto [p, e] : primes) {
        const std::size_t before = d.size();
        qint64 power = 1;
        for (int k = 1; k <= e; ++k) {
            power *= p;
            for (std::size_t i = 0; i < before; ++i)
                d.push_back(d[i] * power);
        }
    }
    std::sort(d.begin(), d.end());
    return d;
}

} // namespace formstest
