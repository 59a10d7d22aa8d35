// A bare Qt window holding one Arabic label, right to left: scripts/bench.sh
// times each program's start against this one's.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QLabel label(QStringLiteral("مرحبا"));
    label.show();
    return app.exec();
}
