#include "banking/Febraban.h"

#include "platform/Errors.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Only the ASCII digits: other scripts' digits are no barcode digits.
bool ehDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int digito(QChar c)
{
    if (!ehDigito(c))
        throw talix::Error(u"'"_s + c + u"' não é um dígito"_s);
    return c.digitValue();
}

// The 1-based position's digit; 0 beyond the text.
int digitoEm(const QString &texto, int posicao)
{
    return posicao <= texto.size() ? digito(texto.at(posicao - 1)) : 0;
}

// The modulus-10 digit of a field of a typeable line, weights 2 and 1 from the right.
int digitoCampo(const QString &linha, int inicio, int fim)
{
    int soma = 0;
    int peso = 2;
    for (int p = fim; p >= inicio; --p) {
        const int produto = digitoEm(linha, p) * peso;
        soma += produto / 10 + produto % 10;
        peso = peso == 2 ? 1 : 2;
    }
    return soma % 10 == 0 ? 0 : 10 - soma % 10;
}

} // namespace

bool ConfereDVCodigoBarra(const QString &codigo)
{
    int soma = 0;
    int peso = 2;
    for (int p = 44; p >= 1; --p) {
        if (p == 5)
            continue;
        soma += digitoEm(codigo, p) * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    const int dv = r == 0 || r == 1 ? 1 : 11 - r;
    return codigo.size() >= 5 && digito(codigo.at(4)) == dv;
}

bool ConfereDACsLinhaDigitavel(const QString &linha)
{
    if (linha.size() < 32)
        return false;
    return digitoCampo(linha, 1, 9) == digitoEm(linha, 10) && digitoCampo(linha, 11, 20) == digitoEm(linha, 21)
        && digitoCampo(linha, 22, 31) == digitoEm(linha, 32);
}

int CalculaDigitoModulo(const QString &texto, int modulo)
{
    if (modulo != 10 && modulo != 11)
        return 0;
    int soma = 0;
    int peso = 2;
    for (qsizetype i = texto.size() - 1; i >= 0; --i) {
        if (!ehDigito(texto.at(i)))
            continue;
        const int produto = texto.at(i).digitValue() * peso;
        if (modulo == 10) {
            soma += produto / 10 + produto % 10;
            peso = peso == 2 ? 1 : 2;
        } else {
            soma += produto;
            peso = peso == 9 ? 2 : peso + 1;
        }
    }
    const int r = soma < 1 ? 0 : soma % modulo;
    if (modulo == 10)
        return r == 0 ? 0 : 10 - r;
    return r == 0 || r == 1 ? 0 : 11 - r;
}

QString StrZero(const QString &texto, int largura)
{
    return texto.trimmed().rightJustified(largura, u'0');
}

QString DigitoModulo11Pesos2a7(const QString &texto)
{
    static constexpr int pesos[] = {2, 7, 6, 5, 4, 3, 2};
    const QString digitos = StrZero(texto, 7);
    int soma = 0;
    for (int i = 0; i < 7 && i < digitos.size(); ++i)
        soma += digito(digitos.at(i)) * pesos[i];
    const int r = soma % 11;
    return QString::number(r == 0 || r == 1 ? 0 : 11 - r);
}

QString LinhaDigitavelParaCodBarra(const QString &linha)
{
    // Bank, currency, general digit, due-date factor and value, then the free field.
    return linha.mid(0, 3) + linha.mid(3, 1) + linha.mid(32, 1) + linha.mid(33, 14) + linha.mid(4, 5)
        + linha.mid(10, 10) + linha.mid(21, 10);
}

QDateTime VencimentoCodBar(const QString &codigo, const QDate &emissao)
{
    // The free field starts at 20, or at 24 for segment 6; its first 8 characters may be AAAAMMDD.
    const int inicio = codigo.mid(1, 1) == u"6"_s ? 24 : 20;
    const QString texto = codigo.mid(inicio - 1, 8);
    const QDate data = QDate::fromString(texto, u"yyyyMMdd"_s);
    if (texto.size() != 8 || !data.isValid() || (emissao.isValid() && emissao > data))
        return {};
    return QDateTime(data, QTime(0, 0));
}

bool CodBarTemVencimento(const QString &codigo, const QDate &emissao)
{
    return codigo.size() == 44 && VencimentoCodBar(codigo, emissao).isValid();
}

QString DecompoeCodBarFEBRABAN(const QString &codigo, const QDate &emissao, TCodBarFEBRABAN &codBar)
{
    codBar = TCodBarFEBRABAN{};
    if (codigo.size() > 44)
        return QCoreApplication::translate("Febraban", "Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
    codBar.codigoBarra = codigo;
    codBar.linhaDigitavelBloco1 = codigo.mid(0, 11);
    codBar.linhaDigitavelBloco2 = codigo.mid(11, 11);
    codBar.linhaDigitavelBloco3 = codigo.mid(22, 11);
    codBar.linhaDigitavelBloco4 = codigo.mid(33, 11);
    // Cents are digits only: a sign or blank makes no amount.
    const QString centavos = codigo.mid(4, 11);
    codBar.Valor = !centavos.isEmpty() && std::ranges::all_of(centavos, ehDigito) ? centavos.toLongLong() / 100.0 : 0;
    codBar.DataVencimento = VencimentoCodBar(codigo, emissao);
    const int modulo = codigo.mid(2, 1) == u"6"_s || codigo.mid(2, 1) == u"7"_s ? 10 : 11;
    const int geral = CalculaDigitoModulo(codigo.left(3) + codigo.mid(4), modulo);
    if (codigo.size() < 4 || QString::number(geral) != codigo.mid(3, 1))
        return QCoreApplication::translate("Febraban", "Atenção! Dígito Verificador não confere!");
    for (QString *bloco : {&codBar.linhaDigitavelBloco1, &codBar.linhaDigitavelBloco2, &codBar.linhaDigitavelBloco3,
                           &codBar.linhaDigitavelBloco4})
        *bloco += QString::number(CalculaDigitoModulo(*bloco, modulo));
    return {};
}
