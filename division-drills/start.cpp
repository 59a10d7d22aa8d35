/*
 * Starts Halvery by setting the application's window icon, then showing the start card.
 */
#include "halvery.h"

#include "cards.h"

#include <QApplication>
#include "forms/controls.h"

namespace halvery {
void start()
{
    QApplication::setWindowIcon(forms::resourceIcon(QStringLiteral(":/icons/halvery.png")));
    forms::show<Form1>();
}
} // namespace halvery
