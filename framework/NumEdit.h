// TNumEdit: the edit box for numbers. It takes only what can form a number,
// keeps a fixed number of decimals, shows the number with thousand
// separators while it has no focus and as a plain number while edited, turns
// the minus key into a sign toggle and can hold the user to a range.
#pragma once

#include <QLineEdit>
#include <functional>

class TNumEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int Decimals READ Decimals WRITE SetDecimals)
public:
    explicit TNumEdit(QWidget *parent = nullptr);

    double Value() const;
    void SetValue(double value);

    int Decimals() const { return m_decimals; }
    void SetDecimals(int decimals);
    double MinValue = 0;
    double MaxValue = 0;
    bool ShowSeparator = true;
    Qt::Alignment NumberAlignment() const { return m_numberAlignment; }
    void SetNumberAlignment(Qt::Alignment alignment);

    // Raised instead of the beep when the value leaves the range on exit.
    std::function<void(TNumEdit &)> OnOutOfRange;
    // Runs when the focus leaves with a value in range.
    std::function<void(TNumEdit &)> OnExit;

    // What the control shows while it has no focus.
    QString formattedText() const;
    bool inRange() const;

Q_SIGNALS:
    // The control refused a key or a value (the platform beeps as well).
    void beeped();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString fixedText(double value) const;
    void refuse();
    // Handles one typed character; true when it was dealt with (typed or refused).
    bool filterCharacter(QChar c);

    int m_decimals = 2;
    Qt::Alignment m_numberAlignment = Qt::AlignRight | Qt::AlignVCenter;
    bool m_selectOnClick = false;
};
