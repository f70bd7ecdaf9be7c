#pragma once
// A boleto component with the Caixa SICOB layout selected, a beneficiary of code 87000012345
// (operation 870) at agency 1234 and a clock pinned to 15 March 2024 10:20:30, shared by the
// SICOB tests; the line builder and blanks of the Caixa tests serve here too.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "banks/CaixaEconomicaSICOB.h"
#include "banks/caixa_ambiente.h"
#include "util/numbers.h"

namespace tavro::teste_sicob {

using teste_caixa::Brancos;
using teste_caixa::Linha;
using teste_caixa::Zeros;

// The nosso-número digit computed apart from the layout: weights 9 down to 2 from the right, the
// remainder of 11 is the digit, 10 gives 0.
inline int DigitoNossoNumero(std::u16string_view numero) {
  int soma = 0, peso = 9;
  for (size_t i = numero.size(); i-- > 0;) {
    soma += (numero[i] - u'0') * peso;
    peso = peso == 2 ? 9 : peso - 1;
  }
  return soma % 11 == 10 ? 0 : soma % 11;
}

// The beneficiary digits, apart from the layout: weights 2 to 9 from the right, 11 minus the
// remainder, 0 for remainders 0 and 1.
inline int DigitoCedente(std::u16string_view numero) {
  int soma = 0, peso = 2;
  for (size_t i = numero.size(); i-- > 0;) {
    soma += (numero[i] - u'0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return resto <= 1 ? 0 : 11 - resto;
}

inline std::u16string A(std::u16string_view texto, int n) { return PadRight(texto, n); }

// --- Return files typed column by column, a distinct value in every field ---------------------------

inline std::u16string Cabecalho240(const char16_t* agencia = u"01234") {
  return Linha(240).Em(1, u"10400000").Em(18, u"2").Em(19, u"11222333000181").Em(33, u"1234")
      .Em(37, u"87000012345").Em(48, u"2").Em(53, agencia).Em(58, u"5").Em(59, u"000000012345").Em(71, u"5")
      .Em(72, u"8").Em(73, u"EMPRESA DO ARQUIVO LTDA").Em(103, u"CAIXA ECONOMICA FEDERAL").Em(143, u"2")
      .Em(144, u"15032024").Em(152, u"102030").Em(158, u"000321").Em(164, u"030");
}

inline std::u16string Lote240(const char16_t* tipo = u"2", const char16_t* documento = u"011222333000181") {
  return Linha(240).Em(1, u"10400011R0100020").Em(18, tipo).Em(19, documento).Em(184, u"00000321")
      .Em(192, u"15032024").Em(200, u"18032024");
}

// A settled title (T and U with every field), an entry with a blank reason and a U without
// dates, a rejection without U, and an unknown code with a reason that is no number; a U before
// the first T; trailers.
inline std::vector<std::u16string> Retorno240() {
  return {
      Cabecalho240(),
      Lote240(),
      Linha(240).Em(1, u"10400013").Em(9, u"00000U").Em(16, u"06").Em(18, u"000000000777777"),
      Linha(240).Em(1, u"10400013").Em(9, u"00001T").Em(16, u"06").Em(18, u"012345").Em(24, u"000000012345")
          .Em(47, u"8200000002").Em(57, u"1").Em(58, u"1").Em(59, u"DOC-0000042").Em(70, u"XXXX")
          .Em(74, u"20032024").Em(82, u"000000000025050").Em(97, u"237123456").Em(106, u"NF-2")
          .Em(131, u"09").Em(133, u"2011222333000181").Em(149, u"JOAO SOUZA").Em(199, u"000000000000350")
          .Em(214, u"03").Em(216, u"0102030405"),
      Linha(240).Em(1, u"10400013").Em(9, u"00002U").Em(16, u"06").Em(18, u"000000000000015")
          .Em(33, u"000000000000100").Em(48, u"000000000000200").Em(63, u"000000000000030")
          .Em(78, u"000000000025215").Em(93, u"000000000099999").Em(108, u"000000000000040")
          .Em(123, u"000000000000050").Em(138, u"21032024").Em(146, u"22032024").Em(154, u"23032024"),
      Linha(240).Em(1, u"10400013").Em(9, u"00003T").Em(16, u"02").Em(47, u"0000012345").Em(74, u"10042024")
          .Em(82, u"000000000123456").Em(106, u"NF-1"),
      Linha(240).Em(1, u"10400013").Em(9, u"00004U").Em(16, u"02").Em(138, u"00000000").Em(146, u"00000000"),
      Linha(240).Em(1, u"10400013").Em(9, u"00005T").Em(16, u"03").Em(47, u"9000000777").Em(214, u"08"),
      Linha(240).Em(1, u"10400013").Em(9, u"00006T").Em(16, u"99").Em(47, u"0000000001").Em(214, u"AB"),
      Linha(240).Em(1, u"10400015").Em(18, u"000008"),
      Linha(240).Em(1, u"10499999").Em(18, u"000001000010"),
  };
}

inline std::u16string Cabecalho400(const char16_t* agencia = u"1234") {
  return Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, agencia).Em(31, u"7").Em(32, u"00012345").Em(40, u"9")
      .Em(47, u"EMPRESA DO ARQUIVO LTDA").Em(77, u"104").Em(80, u"C ECON FEDERAL").Em(95, u"150324")
      .Em(101, u"0000321").Em(150, u"7654321").Em(395, u"000001");
}

// A detail with every field the reader takes; the columns it does not take hold values that
// would show if it did.
inline Linha Detalhe400(const char16_t* tipo, const char16_t* ocorrencia, const char16_t* carteira,
                        const char16_t* nossoNumero, const char16_t* motivo) {
  return Linha(400).Em(1, tipo).Em(2, u"02").Em(4, u"11222333000181").Em(18, u"1234870000123452")
      .Em(38, u"SEU-NUMERO-1").Em(63, nossoNumero).Em(87, motivo).Em(107, carteira).Em(109, ocorrencia)
      .Em(111, u"210324").Em(117, u"NF-2").Em(127, u"XXXXXXXXXXXXXXXXXXXX").Em(147, u"200324")
      .Em(153, u"0000000025050").Em(166, u"2371234XYZ").Em(182, u"0000350").Em(189, u"0000000000040")
      .Em(202, u"9999999999999").Em(215, u"0000000000030").Em(228, u"0000000000200")
      .Em(241, u"0000000000100").Em(254, u"0000000025215").Em(267, u"0000000000015")
      .Em(280, u"0000000000050").Em(293, u"X").Em(294, u"230324").Em(300, u"99");
}

// A write-off with its reason and a credit date; a settlement starting with 7 whose reason is not
// read, without tariff; a blank reason and no credit date; a reason that is no number; an
// unknown code; a line of another record and the trailer.
inline std::vector<std::u16string> Retorno400() {
  return {
      Cabecalho400(),
      Detalhe400(u"1", u"02", u"14", u"82000000021", u"09").Em(176, u"220324").Em(395, u"000002"),
      Detalhe400(u"7", u"21", u"11", u"00000123455", u"77").Em(176, u"000000").Em(395, u"000003"),
      Detalhe400(u"1", u"05", u"12", u"90000123450", u"  ").Em(294, u"000000").Em(395, u"000004"),
      Detalhe400(u"1", u"06", u"99", u"0000000001 ", u"X1").Em(395, u"000005"),
      Detalhe400(u"1", u"44", u"41", u"9000000777 ", u"01").Em(395, u"000006"),
      Linha(400).Em(1, u"4").Em(2, u"02").Em(109, u"02"),
      Linha(400).Em(1, u"9").Em(395, u"000008"),
  };
}

class AmbienteSicob : public ::testing::Test {
 protected:
  AmbienteSicob() {
    boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobCaixaSicob);
    TZuvoCedente& c = boleto.Cedente();
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    c.SetCNPJCPF(u"11222333000181");
    c.SetNomeCedente(u"Empresa Teste Ltda");
    c.SetAgencia(u"1234");
    c.SetAgenciaDigito(u"5");
    c.SetConta(u"12345");
    c.SetContaDigito(u"6");
    c.SetCodigoCedente(u"87000012345");
  }

  TZuvoCaixaEconomicaSICOB& Sicob() { return static_cast<TZuvoCaixaEconomicaSICOB&>(boleto.Banco().BancoClass()); }
  TZuvoCedente& Cedente() { return boleto.Cedente(); }

  // A title of 1234.56 due on 10 April 2024, as a host would enter it.
  TZuvoTitulo& Titulo(const std::u16string& carteira, const std::u16string& nossoNumero) {
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(carteira);
    t.SetNossoNumero(nossoNumero);
    t.SetVencimento(EncodeDate(2024, 4, 10));
    t.SetDataDocumento(EncodeDate(2024, 3, 15));
    t.SetValorDocumento(Currency::FromCents(123456));
    t.SetNumeroDocumento(u"DOC-1");
    TZuvoSacado& s = t.Sacado();
    s.SetPessoa(TZuvoPessoa::pFisica);
    s.SetNomeSacado(u"Maria da Silva");
    s.SetCNPJCPF(u"123.456.789-09");
    s.SetLogradouro(u"Rua das Flores");
    s.SetNumero(u"100");
    s.SetComplemento(u"Apto 1");
    s.SetBairro(u"Centro");
    s.SetCidade(u"Brasilia");
    s.SetUF(u"DF");
    s.SetCEP(u"70000-100");
    return t;
  }

  // The remittance of every title in the list, run by the driver without writing a file, as its
  // lines; each must have the family's width and end with CR LF.
  std::vector<std::u16string> Remessa(TZuvoLayoutRemessa familia, int numero = 7) {
    boleto.SetLayoutRemessa(familia);
    const std::string bytes = MontarRemessa(boleto, Sicob(), numero);
    std::vector<std::u16string> linhas;
    size_t ini = 0;
    for (size_t fim; (fim = bytes.find("\r\n", ini)) != std::string::npos; ini = fim + 2)
      linhas.push_back(AnsiToNativeString(bytes.substr(ini, fim - ini)));
    EXPECT_EQ(ini, bytes.size()) << "text after the last CR LF";
    const size_t largura = familia == TZuvoLayoutRemessa::c240 ? 240 : 400;
    for (const std::u16string& l : linhas) EXPECT_EQ(l.size(), largura);
    return linhas;
  }

  // The message of what `acao` raised; empty when it raised nothing.
  template <class F>
  static std::u16string Falha(F&& acao) {
    try {
      acao();
    } catch (const Exception& e) {
      return e.Message();
    }
    return {};
  }

  ScopedFormatSettings regional{BrazilianFormatSettings()};
  ScopedClock relogio{EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)};
  TZuvoBoleto boleto;
};

}  // namespace tavro::teste_sicob
