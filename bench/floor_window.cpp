// The toolkit's floor: a bare Qt 6 Widgets program with one label, built beside the benchmarks so that
// countdown's start-up, memory and CPU are read against what Qt itself costs. Given the argument
// "tick", it rewrites its label once a second, as the countdown's display does.

#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("倒计时"));
    label.setWindowTitle(QStringLiteral("floor"));
    label.resize(271, 525);
    label.show();

    QTimer tick;
    int seconds = 0;
    QObject::connect(&tick, &QTimer::timeout, &label,
                     [&] { label.setText(QStringLiteral("距离0时0分%1秒").arg(++seconds)); });
    if (argc > 1 && QByteArray(argv[1]) == "tick")
        tick.start(1000);
    return QApplication::exec();
}
