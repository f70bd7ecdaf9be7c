// Sicredi code tables, typed here from the bank's tables row by row: return occurrences of both
// families with their codes and descriptions, remittance codes, complements of the other-data
// instruction, and the keys and fallbacks of the reason texts.

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "banks/sicredi_cenario.h"
#include "util/numbers.h"

namespace tavro::teste_sicredi {
namespace {

using enum TZuvoTipoOcorrencia;
using enum TZuvoLayoutRemessa;

// One expected row of a return table. The struct is an aggregate filled by position, so a new row
// must keep the order code, kind, text. Rows are found by the numeric code, which is why their
// order within a table does not matter.
struct Ocorrencia {
  int codigo;
  TZuvoTipoOcorrencia tipo;
  // Compared whole with the bank class's answer, so it carries the two-digit code and the dash as
  // well as the words, as in "06-Liquidação".
  const char16_t* descricao;
};

// The manuals' tables, C044 (CNAB 240) and "6.2 De ocorrências para a cobrança" (CNAB 400), where
// they give the code the same kind.
const Ocorrencia kComuns[] = {
    {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {78, toRetornoConfRecPedidoNegativacao, u"78-Confirmação de Recebimento de Pedido de Negativação"},
    {79, toRetornoConfRecPedidoExclusaoNegativacao,
     u"79-Confirmação de Recebimento de Pedido de Exclusão de Negativação"},
    {80, toRetornoConfEntradaNegativacao, u"80-Confirmação de Entrada de Negativação"},
    {81, toRetornoEntradaNegativacaoRejeitada, u"81-Entrada de Negativação Rejeitada"},
    {82, toRetornoConfExclusaoNegativacao, u"82-Confirmação de Exclusão de Negativação"},
    {83, toRetornoExclusaoNegativacaoRejeitada, u"83-Exclusão de Negativação Rejeitada"},
    {84, toRetornoExcusaoNegativacaoOutrosMotivos, u"84-Exclusão de Negativação por Outros Motivos"},
    {85, toRetornoOcorrenciaInfOutrosMotivos, u"85-Ocorrência Informacional por Outros Motivos"},
};

// Each family's words follow its manual. The layout's CNAB 240 code 10 and 91 and CNAB 400 code 07
// (a write-off by the cooperative, the payment intention) are in neither manual's table: they read
// as other occurrences.
const Ocorrencia k240[] = {
    {6, toRetornoLiquidado, u"06-Liquidação"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto, u"07-Confirmação do Recebimento da Instrução de desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto, u"08-Confirmação do Recebimento do Cancelamento do desconto"},
    {9, toRetornoBaixado, u"09-Baixa"},
    {12, toRetornoRecebimentoInstrucaoConcederAbatimento, u"12-Confirmação do Recebimento Instrução de Abatimento"},
    {13, toRetornoRecebimentoInstrucaoCancelarAbatimento,
     u"13-Confirmação do Recebimento Instrução de Cancelamento Abatimento"},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento,
     u"14-Confirmação do Recebimento Instrução Alteração de Vencimento"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após Baixa ou Liquidação Título não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação do Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     u"20-Confirmação do Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, toRetornoEntradaEmCartorio, u"23-Remessa a Cartório (Aponte em Cartório)"},
    {24, toRetornoRetiradoDeCartorio, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, u"25-Protestado e Baixado (Baixa por ter sido Protestado)"},
    {26, toRetornoInstrucaoRejeitada, u"26-Instrução Rejeitada"},
    {27, toRetornoAlteracaoUsoCedente, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, toRetornoDebitoTarifas, u"28-Débito de Tarifas Custas"},
    {30, toRetornoAlteracaoDadosRejeitados, u"30-Alteração de Dados Rejeitada"},
    {36, toRetornoBaixaRejeitada, u"36-Baixa Rejeitada"},
    {51, toRetornoTituloDDAReconhecidoPagador, u"51-Título DDA Reconhecido pelo Pagador"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, u"52-Título DDA não Reconhecido pelo Pagador"},
};

// The same number can mean different things in the two families, so a row cannot be moved to the
// common table on its code alone. 24 is a title withdrawn from the notary in CNAB 240 but an entry
// rejected for its CEP here, where the withdrawal is 34; 27 is a confirmed change there and a
// rejected write-off here. Codes such as 17 and 28 keep the kind and differ in wording alone.
const Ocorrencia k400[] = {
    {6, toRetornoLiquidado, u"06-Liquidação Normal"},
    {9, toRetornoBaixadoViaArquivo, u"09-Baixado Automaticamente via Arquivo"},
    {10, toRetornoBaixadoInstAgencia, u"10-Baixado Conforme Instruções da Cooperativa de Crédito"},
    {12, toRetornoRecebimentoInstrucaoConcederAbatimento, u"12-Abatimento Concedido"},
    {13, toRetornoRecebimentoInstrucaoCancelarAbatimento, u"13-Abatimento Cancelado"},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento, u"14-Vencimento Alterado"},
    {15, toRetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após Baixa"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação de Recebimento de Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     u"20-Confirmação de Recebimento de Instrução de Sustação de Protesto"},
    {23, toRetornoEntradaEmCartorio, u"23-Entrada de Título em Cartório"},
    {24, toRetornoEntradaRejeitaCEPIrregular, u"24-Entrada Rejeitada por CEP Irregular"},
    {27, toRetornoBaixaRejeitada, u"27-Baixa Rejeitada"},
    {28, toRetornoDebitoTarifas, u"28-Tarifa"},
    {29, toRetornoRejeicaoSacado, u"29-Rejeição do Pagador"},
    {30, toRetornoAlteracaoDadosRejeitados, u"30-Alteração Rejeitada"},
    {32, toRetornoInstrucaoRejeitada, u"32-Instrução Rejeitada"},
    {33, toRetornoAlteracaoDadosNovaEntrada, u"33-Confirmação de Pedido de Alteração de Outros Dados"},
    {34, toRetornoRetiradoDeCartorio, u"34-Retirado de Cartório e Manutenção em Carteira"},
    {35, toRetornoAceiteSacado, u"35-Aceite do Pagador"},
};

// Every code from 0 to 99 of each family: its kind, the code back and the description. A code
// listed nowhere is another occurrence, and a row moved to another code fails here.
TEST(SicrediTabelas, ReturnOccurrencesOfBothFamilies) {
  CenarioSicredi c;
  // Taken once, before the layout is set, and used for both families: the lookups have to follow
  // the boleto's current layout at each call, not one remembered from when the reference was
  // obtained.
  TZuvoBanco& banco = c.boleto.Banco();
  for (TZuvoLayoutRemessa familia : {c240, c400}) {
    c.boleto.SetLayoutRemessa(familia);
    for (int codigo = 0; codigo <= 99; ++codigo) {
      const Ocorrencia* esperada = nullptr;
      // The explicit span gives both branches of the conditional one type, so the two tables may
      // grow to different lengths without breaking the loop.
      for (const Ocorrencia& o : familia == c240 ? std::span<const Ocorrencia>(k240) : k400)
        if (o.codigo == codigo) esperada = &o;
      // The common rows are consulted where the family's own table gave nothing, so a family row
      // would win over a common one with the same code.
      for (const Ocorrencia& o : kComuns)
        if (!esperada && o.codigo == codigo) esperada = &o;
      const TZuvoTipoOcorrencia tipo = banco.CodOcorrenciaToTipo(codigo);
      // One test body runs 200 combinations of code and family; without this trace a failure would
      // not say which of them broke.
      SCOPED_TRACE(std::to_string(codigo) + (familia == c240 ? " CNAB240" : " CNAB400"));
      // An unlisted code is checked for its kind alone, because the way back loses it. Code 10
      // under CNAB 240 reads as toRetornoOutrasOcorrencias, and that kind answers "02", not "10";
      // the next test pins that fallback.
      if (!esperada) {
        EXPECT_EQ(tipo, toRetornoOutrasOcorrencias);
        continue;
      }
      EXPECT_EQ(tipo, esperada->tipo);
      // The round trip from code to kind to code also proves that no two listed codes of a family
      // share a kind: if they did, one of them would come back as the other. The code returns as
      // two digits, so 6 must come back as "06".
      EXPECT_EQ(banco.TipoOcorrenciaToCod(tipo), IntToStrZero(codigo, 2));
      EXPECT_EQ(banco.TipoOcorrenciaToDescricao(tipo), esperada->descricao);
    }
  }
}

// Covers the direction from kind to code where the round trip above cannot hold: the two write-off
// kinds share 09 in both families, and a kind without a code in the current family answers "02". A
// caller therefore cannot conclude from "02" alone that the kind was a confirmed entry.
TEST(SicrediTabelas, KindsWithoutACodeOfTheirOwn) {
  CenarioSicredi c;
  TZuvoBanco& banco = c.boleto.Banco();
  for (TZuvoLayoutRemessa familia : {c240, c400}) {
    c.boleto.SetLayoutRemessa(familia);
    EXPECT_EQ(banco.TipoOcorrenciaToCod(toRetornoBaixado), u"09");
    EXPECT_EQ(banco.TipoOcorrenciaToCod(toRetornoBaixadoViaArquivo), u"09");
    // This kind has no row in either return table, though the CNAB 400 reasons further down do
    // give it a key of its own, H5.
    EXPECT_EQ(banco.TipoOcorrenciaToCod(toRetornoIntensaoPagamento), u"02");
    EXPECT_EQ(banco.TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), u"02");
    // The description agrees with the fallback code, so an occurrence of unknown kind reads as a
    // confirmed entry when it is described by its kind.
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), u"02-Entrada Confirmada");
  }
  // A kind of the other family's column alone falls back the same way.
  c.boleto.SetLayoutRemessa(c240);
  // Both write-off kinds lead to 09, and the text is then the current family's own for that code:
  // "09-Baixa" here, and the longer CNAB 400 wording for toRetornoBaixado below.
  EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoBaixadoViaArquivo), u"09-Baixa");
  // Settlement at the notary is row 15 and write-off by the cooperative row 10 of the CNAB 400
  // table alone, so under CNAB 240 both drop to "02". In the other direction,
  // toRetornoBaixaPorProtesto has its row, 25, in CNAB 240 alone.
  EXPECT_EQ(banco.TipoOcorrenciaToCod(toRetornoLiquidadoEmCartorio), u"02");
  EXPECT_EQ(banco.TipoOcorrenciaToCod(toRetornoBaixadoInstAgencia), u"02");
  c.boleto.SetLayoutRemessa(c400);
  EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoBaixado), u"09-Baixado Automaticamente via Arquivo");
  EXPECT_EQ(banco.TipoOcorrenciaToCod(toRetornoBaixaPorProtesto), u"02");
}

// The movement codes of the manuals read back as instructions: CNAB 400 "6.1 De instruções para
// cobrança", CNAB 240 07.3P. A code stands for the kind earlier versions wrote it as; a code
// neither table has is a registration.
TEST(SicrediTabelas, RemittanceCodeToKind) {
  CenarioSicredi c;
  const std::pair<int, TZuvoTipoOcorrencia> linhas400[] = {
      {1, toRemessaRegistrar},
      {2, toRemessaBaixar},
      {4, toRemessaConcederAbatimento},
      {5, toRemessaCancelarAbatimento},
      {6, toRemessaAlterarVencimento},
      {9, toRemessaProtestar},
      {18, toRemessaCancelarInstrucaoProtestoBaixa},
      {19, toRemessaCancelarInstrucaoProtesto},
      {31, toRemessaOutrasOcorrencias},
      {45, toRemessaNegativacaoSerasa},
      {75, toRemessaExcluirNegativacaoSerasa},
      {76, toRemessaExcluirNegativacaoSerasaBaixar},
  };
  // The two cancellations of protest sit at 10 and 11 here but at 18 and 19 in CNAB 400. Reading a
  // code under the wrong family does not fail: 10 under CNAB 400, or 18 under CNAB 240, quietly
  // becomes a registration. The discount and interest instructions (7, 8, 12, 13, 16, 17) exist in
  // this family alone.
  const std::pair<int, TZuvoTipoOcorrencia> linhas240[] = {
      {1, toRemessaRegistrar},
      {2, toRemessaBaixar},
      {4, toRemessaConcederAbatimento},
      {5, toRemessaCancelarAbatimento},
      {6, toRemessaAlterarVencimento},
      {7, toRemessaConcederDesconto},
      {8, toRemessaCancelarDesconto},
      {9, toRemessaProtestar},
      {10, toRemessaCancelarInstrucaoProtestoBaixa},
      {11, toRemessaCancelarInstrucaoProtesto},
      {12, toRemessaAlterarJurosMora},
      {13, toRemessaDispensarJuros},
      {16, toRemessaAlterarDesconto},
      {17, toRemessaNaoConcederDesconto},
      {31, toRemessaOutrasOcorrencias},
      {45, toRemessaNegativacaoSerasa},
      {75, toRemessaExcluirNegativacaoSerasa},
      {76, toRemessaExcluirNegativacaoSerasaBaixar},
  };
  for (TZuvoLayoutRemessa familia : {c240, c400}) {
    c.boleto.SetLayoutRemessa(familia);
    // Starts at -1 so that a negative number and zero are held to the same fallback as an unlisted
    // code.
    for (int codigo = -1; codigo <= 99; ++codigo) {
      // Because registration is also the fallback, the kind cannot tell a real code 1 from an
      // unknown one; the row for 1 in both tables documents the code but would pass without being
      // there.
      TZuvoTipoOcorrencia esperado = toRemessaRegistrar;
      // The two arrays have different lengths and so different types, which a conditional cannot
      // join; converting one to a span lets the other convert to it too.
      for (const auto& [cod, tipo] : familia == c240 ? std::span<const std::pair<int, TZuvoTipoOcorrencia>>(linhas240)
                                                     : linhas400)
        if (cod == codigo) esperado = tipo;
      EXPECT_EQ(c.boleto.Banco().CodOcorrenciaToTipoRemessa(codigo), esperado)
          << codigo << (familia == c240 ? " CNAB 240" : " CNAB 400");
    }
  }
}

TEST(SicrediTabelas, ComplementsOfTheOtherDataInstruction) {
  using enum TZuvoComplementoOcorrenciaOutrosDados;
  CenarioSicredi c;
  const struct {
    TZuvoComplementoOcorrenciaOutrosDados comp;
    const char16_t* codigo;
    // Compared to the last character: the descriptions of C and E end in a space, and trimming
    // them in the bank class would fail here.
    const char16_t* descricao;
  } linhas[] = {
      {TCompDesconto, u"A", u"Desconto"},
      {TCompJurosDia, u"B", u"Juros por dia"},
      {TCompDescontoDiasAntecipacao, u"C", u"Desconto por dia de antecipação "},
      {TCompDataLimiteDesconto, u"D", u"Data limite para concessão de desconto"},
      {TCompCancelaProtestoAutomatico, u"E", u"Cancelamento de protesto automático "},
      {TCompCarteiraCobranca, u"F", u"Carteira de cobrança"},
      {TCompCancelaNegativacaoAutomatica, u"G", u"Cancelamento de negativação automática"},
  };
  for (const auto& l : linhas) {
    EXPECT_EQ(c.boleto.Banco().CompOcorrenciaOutrosDadosToCodigo(l.comp), l.codigo);
    EXPECT_EQ(c.boleto.Banco().CompOcorrenciaOutrosDadosToDescricao(l.comp), l.descricao);
  }
}

// --- Reasons ------------------------------------------------------------------------------------

std::vector<std::u16string> Chaves(std::u16string_view lista) {
  // Splits a list on single spaces. An empty list gives no keys, which is how a group says that
  // each code falls back; two spaces in a row, or one in front, would add an empty key.
  std::vector<std::u16string> out;
  for (size_t i = 0; i < lista.size();) {
    // The last key has no space after it, so find returns npos and the minimum cuts it at the end
    // of the list. For "A D", i = 0 finds the space at 1 and takes "A"; i = 2 finds none, stops at
    // 3 and takes "D"; i = 4 then ends the loop.
    const size_t fim = std::min(lista.find(u' ', i), lista.size());
    out.emplace_back(lista.substr(i, fim - i));
    i = fim + 1;
  }
  return out;
}

// Every code a file could carry: "00" to "99", a letter and a digit or letter, one letter.
std::vector<std::u16string> TodosOsCodigos() {
  // Gives 100 numbers and, for each of 26 letters, the letter alone plus 36 pairs: 1062 codes in
  // all. Single digits, lower case and a digit followed by a letter are not among them, so a key
  // of such a form would go unchecked unless it is quoted in one of the exact tables.
  std::vector<std::u16string> out;
  for (int n = 0; n <= 99; ++n) out.push_back(IntToStrZero(n, 2));
  const std::u16string letras = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const std::u16string segundos = u"0123456789" + letras;
  for (char16_t a : letras) {
    // The count and character arguments build a one-character string, whereas the braces below
    // list the two characters of a pair.
    out.emplace_back(1, a);
    for (char16_t b : segundos) out.push_back({a, b});
  }
  return out;
}

// Kinds that must answer alike, with the keys they know. The key list is a bare pointer, so
// whatever string it points into has to outlive the group and stay unchanged.
struct Grupo {
  std::vector<TZuvoTipoOcorrencia> tipos;
  const char16_t* chaves;
};

// The keys of each group as the bank's tables list them: a key gets a text that starts with the
// key itself; every other code gets the group's fallback.
TEST(SicrediTabelas, Cnab240ReasonKeysAndFallbacks) {
  CenarioSicredi c;
  c.boleto.SetLayoutRemessa(c240);
  TZuvoBancoSicredi& b = c.Sicredi();
  // Must be complete before the groups are built: the first group keeps its c_str(), and appending
  // afterwards could move the buffer and leave that pointer dangling.
  std::u16string numeros1;
  for (int n = 1; n <= 64; ++n) numeros1 += IntToStrZero(n, 2) + u" ";
  // The holes are part of the check: 65 to 78 and 81 to 83 have to give the fallback, and P4 and
  // P5 no text at all.
  numeros1 += u"79 80 84 85 86 87 88 89 90 91 92 93 94 95 96 97 98 99 A1 A2 A3 A4 A5 A6 A7 A8 P1 P2 P3 P6";
  // The write-off keys are the settlement keys plus 09 to 15. A code can therefore be known to one
  // kind and not to another: 09 has a reason for toRetornoBaixado and falls back for
  // toRetornoLiquidado.
  const Grupo grupos[] = {
      {{toRetornoAlteracaoDadosRejeitados, toRetornoInstrucaoRejeitada, toRetornoRegistroConfirmado,
        toRetornoRegistroRecusado},
       numeros1.c_str()},
      {{toRetornoBaixado}, u"01 02 03 04 05 06 07 08 30 31 61 09 10 11 12 13 14 15"},
      {{toRetornoLiquidado, toRetornoLiquidadoAposBaixaOuNaoRegistro}, u"01 02 03 04 05 06 07 08 30 31 61"},
      {{toRetornoDebitoTarifas}, u"01 02 03 04 05 06 08 09 10 11 12 13 17 18 19 20 S4 S5"},
      {{toRetornoBaixadoViaArquivo, toRetornoRetiradoDeCartorio, toRetornoOutrasOcorrencias}, u""},
  };
  for (const Grupo& g : grupos) {
    const std::vector<std::u16string> chaves = Chaves(g.chaves);
    const std::set<std::u16string> conjunto(chaves.begin(), chaves.end());
    // The group is recognised by its first kind, so toRetornoAlteracaoDadosRejeitados has to stay
    // at the head of its list. These kinds treat an unknown code in two ways: "77" gives "77 -
    // Outros motivos", while "P4", not being a number, gives an empty text.
    const bool primeiro = g.tipos[0] == toRetornoAlteracaoDadosRejeitados;
    for (TZuvoTipoOcorrencia tipo : g.tipos) {
      for (const std::u16string& codigo : TodosOsCodigos()) {
        const std::u16string texto = b.CodMotivoRejeicaoToDescricaoTexto(tipo, codigo);
        SCOPED_TRACE(std::to_string(static_cast<int>(tipo)) + " " + ToUtf8(codigo));
        // A one-letter code is shown with a zero in front, so "A" for a settlement reads "0A -
        // Outros motivos".
        const std::u16string preenchido = codigo.size() == 1 ? u"0" + codigo : codigo;
        if (conjunto.count(codigo)) {
          EXPECT_TRUE(texto.starts_with(codigo + u" - ")) << ToUtf8(texto);
          // The prefix check alone would let a lost key through, because in this family the
          // fallback also begins with the code and " - ". This makes sure the key has a text of
          // its own.
          EXPECT_NE(texto, codigo + u" - Outros motivos");
        } else if (primeiro && !StrIsNumber(codigo)) {
          EXPECT_EQ(texto, u"");
        } else {
          EXPECT_EQ(texto, preenchido + u" - Outros motivos");
        }
      }
    }
  }
}

// C044's write-off is any write-off: its reasons (C047-C) say who asked for it, and read so.
TEST(SicrediTabelas, Cnab240WriteOffReadsItsReasons) {
  // Starts from the number in the file instead of a kind, so it ties the occurrence table to the
  // reason table. If 9 were read as toRetornoBaixadoViaArquivo, which has no CNAB 240 reasons, all
  // three texts would turn into "Outros motivos".
  CenarioSicredi c;
  c.boleto.SetLayoutRemessa(c240);
  TZuvoBancoSicredi& b = c.Sicredi();
  const TZuvoTipoOcorrencia tipo = b.CodOcorrenciaToTipo(9);
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricaoTexto(tipo, u"09"), u"09 - Comandada banco");
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricaoTexto(tipo, u"10"), u"10 - Comandada cliente por arquivo");
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricaoTexto(tipo, u"13"), u"13 - Decurso de prazo: banco");
}

// Complements the key test, which looks at how a text starts: here each text is compared whole.
// The two spaces after "P1 -" and the one after "PIX" therefore belong to the expected output.
TEST(SicrediTabelas, Cnab240QuotedReasons) {
  CenarioSicredi c;
  c.boleto.SetLayoutRemessa(c240);
  TZuvoBancoSicredi& b = c.Sicredi();
  const struct {
    TZuvoTipoOcorrencia tipo;
    const char16_t* codigo;
    const char16_t* texto;
  } linhas[] = {
      {toRetornoRegistroRecusado, u"01", u"01 - Código do banco inválido"},
      {toRetornoInstrucaoRejeitada, u"48", u"48 - CEP inválido"},
      {toRetornoAlteracaoDadosRejeitados, u"63", u"63 - Entrada para título já cadastrado"},
      {toRetornoRegistroConfirmado, u"P1", u"P1 -  Confirmado COM QrCode"},
      {toRetornoRegistroConfirmado, u"P2", u"P2 -  Confirmado SEM QrCode"},
      {toRetornoRegistroRecusado, u"P3", u"P3 -  Chave Inválida"},
      {toRetornoRegistroRecusado, u"P6", u"P6 -  txid em duplicidade/invalido"},
      {toRetornoRegistroRecusado, u"P4", u""},
      {toRetornoRegistroRecusado, u"77", u"77 - Outros motivos"},
      {toRetornoLiquidado, u"01", u"01 - Por saldo"},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, u"61", u"61 - Liquidação PIX "},
      {toRetornoBaixado, u"09", u"09 - Comandada banco"},
      {toRetornoBaixado, u"14", u"14 - Protestado"},
      {toRetornoBaixado, u"15", u"15 - Título excluído"},
      {toRetornoLiquidado, u"09", u"09 - Outros motivos"},
      {toRetornoDebitoTarifas, u"01", u"01 - Tarifa de extrato de posição"},
      {toRetornoDebitoTarifas, u"S4", u"S4 - Tarifa de Inclusão Negativação"},
      {toRetornoDebitoTarifas, u"S5", u"S5 - Tarifa de Exclusão Negativação"},
      // Numbers are compared by their value; a longer code shows its first two characters.
      {toRetornoRegistroRecusado, u"8", u"08 - Nosso número inválido"},
      {toRetornoLiquidado, u"123", u"12 - Outros motivos"},
  };
  for (const auto& l : linhas) EXPECT_EQ(b.CodMotivoRejeicaoToDescricaoTexto(l.tipo, l.codigo), l.texto);
}

TEST(SicrediTabelas, Cnab400ReasonKeysAndFallbacks) {
  CenarioSicredi c;
  c.boleto.SetLayoutRemessa(c400);
  TZuvoBancoSicredi& b = c.Sicredi();
  // The keys of toRetornoRecebimentoInstrucaoProtestar are single letters and stay unpadded when
  // found ("A-Aceito"), while the same "A" under a kind that lacks it is padded to "0A" by the
  // fallback.
  const Grupo grupos[] = {
      {{toRetornoAbatimentoCancelado}, u"00"},
      {{toRetornoAbatimentoConcedido}, u"00"},
      {{toRetornoAlteracaoDadosNovaEntrada}, u"H4"},
      {{toRetornoAlteracaoDadosRejeitados}, u"C5 C6 C7 01 05 08 15 28 29 33 34 38 39 40 60"},
      {{toRetornoBaixadoInstAgencia}, u"00 14"},
      {{toRetornoBaixadoViaArquivo}, u"00"},
      {{toRetornoBaixaRejeitada}, u"A1 C6 C5 C7 00 07 08 10 15 40 60"},
      {{toRetornoDebitoTarifas}, u"A9 B1 B2 B3 E1 F5 S4 S5 03 04 08"},
      {{toRetornoEntradaEmCartorio}, u"G2 G3 G4 G6 G7"},
      {{toRetornoEntradaRejeitaCEPIrregular}, u"48"},
      {{toRetornoInstrucaoRejeitada},
       u"A1 A2 A4 A5 A6 B4 B5 B6 B7 B8 B9 C4 C5 C6 C7 D2 F3 F7 F8 F9 G1 G5 G8 G9 H1 L3 L4 J8 I9 K9 A3 C8 C9 J3 D1 "
       u"K1 G4 L6 01 02 03 04 05 07 08 10 15 16 17 21 22 24 29 31 33 34 36 38 39 40 41 45 46 47 60"},
      {{toRetornoLiquidado}, u"A8 C7 H5 H6 H8 X1 X2 X3 X4 X5 X0 X6 X7 X8 X9 XA XB C6 00"},
      {{toRetornoLiquidadoAposBaixaOuNaoRegistro}, u"A8 C6 H5 H6 H8 C7 00"},
      {{toRetornoLiquidadoEmCartorio}, u"00"},
      {{toRetornoOcorrenciasDoSacado}, u"M2"},
      {{toRetornoRecebimentoInstrucaoProtestar}, u"A D"},
      {{toRetornoRecebimentoInstrucaoSustarProtesto}, u"00"},
      {{toRetornoRegistroConfirmado}, u"00"},
      {{toRetornoRegistroRecusado},
       u"A1 A2 A3 A4 B4 B5 B6 B7 B8 B9 C5 C6 D5 D7 F6 H7 H9 I1 I2 I3 I4 I5 I6 I7 I8 I9 J1 J2 J3 J4 J5 J6 J7 J8 J9 K1 "
       u"K2 K3 K4 K5 K6 K7 K8 K9 L1 L2 L3 L4 C1 C2 C3 C4 C7 C8 C9 A6 L7 D9 02 03 04 05 08 09 10 16 18 20 21 22 24 "
       u"38 44 45 46 47 48 49 50 63"},
      {{toRetornoVencimentoAlterado}, u"00"},
      {{toRetornoExcusaoNegativacaoOutrosMotivos}, u"N1 N2 N3 N4 N5"},
      {{toRetornoOcorrenciaInfOutrosMotivos}, u"N4 N5"},
      {{toRetornoIntensaoPagamento}, u"H5"},
  };
  for (const Grupo& g : grupos) {
    const std::vector<std::u16string> chaves = Chaves(g.chaves);
    const std::set<std::u16string> conjunto(chaves.begin(), chaves.end());
    for (const std::u16string& codigo : TodosOsCodigos()) {
      // The first kind stands for the whole group, which suits this table because each group lists
      // one. A second kind added to a group would not be tested unless this becomes a loop as in
      // the CNAB 240 test.
      const TZuvoTipoOcorrencia tipo = g.tipos[0];
      const std::u16string texto = b.CodMotivoRejeicaoToDescricaoTexto(tipo, codigo);
      SCOPED_TRACE(std::to_string(static_cast<int>(tipo)) + " " + ToUtf8(codigo));
      // Here the prefix is enough to tell a key from the fallback: a known reason joins code and
      // text with a bare dash, "00-", while the fallback writes "00 - ". The fallback's capital M
      // in "Motivos" also differs from the CNAB 240 one.
      if (conjunto.count(codigo))
        EXPECT_TRUE(texto.starts_with(codigo + u"-")) << ToUtf8(texto);
      else
        EXPECT_EQ(texto, (codigo.size() == 1 ? u"0" + codigo : codigo) + u" - Outros Motivos");
    }
  }
  // Kinds without reasons of their own, and the rejected negative listings but for their S1.
  for (TZuvoTipoOcorrencia tipo : {toRetornoEntradaNegativacaoRejeitada, toRetornoExclusaoNegativacaoRejeitada,
                                   toRetornoRetiradoDeCartorio, toRetornoOutrasOcorrencias}) {
    for (const std::u16string& codigo : TodosOsCodigos()) {
      // S1 is a real reason for the two rejected negative-listing kinds, and its exact text is
      // checked in the quoted table. For the other two kinds S1 stays in the loop and must give
      // the same "Motivos não identificados" as any other code.
      if (codigo == u"S1" && tipo != toRetornoRetiradoDeCartorio && tipo != toRetornoOutrasOcorrencias) continue;
      EXPECT_EQ(b.CodMotivoRejeicaoToDescricaoTexto(tipo, codigo),
                (codigo.size() == 1 ? u"0" + codigo : codigo) + u" - Motivos não identificados");
    }
  }
}

// Pins the wording per kind, since one code may read differently from kind to kind. C6 ends in
// "liquidado" for a rejected write-off and "Liquidado" for a settlement, H5 differs in the case of
// "via", and A3 and G4 name the agency differently. Merging such texts into one shared table would
// fail here. The rows for "0" and "5" show that a single digit is padded before it is shown,
// whether it is known or not.
TEST(SicrediTabelas, Cnab400QuotedReasons) {
  CenarioSicredi c;
  c.boleto.SetLayoutRemessa(c400);
  TZuvoBancoSicredi& b = c.Sicredi();
  const struct {
    TZuvoTipoOcorrencia tipo;
    const char16_t* codigo;
    const char16_t* texto;
  } linhas[] = {
      {toRetornoAbatimentoCancelado, u"00", u"00-Ocorrência aceita, abatimento cancelado"},
      {toRetornoAbatimentoConcedido, u"00", u"00-Ocorrência aceita, abatimento concedido"},
      {toRetornoAlteracaoDadosNovaEntrada, u"H4", u"H4-Alteração de Carteira"},
      {toRetornoBaixadoInstAgencia, u"00", u"00-Ocorrência aceita, baixado cfe. instruções na agência"},
      {toRetornoBaixadoInstAgencia, u"14", u"14-Titulo protestado"},
      {toRetornoBaixadoViaArquivo, u"00", u"00-Ocorrência aceita, baixado automaticamente via arquivo"},
      {toRetornoBaixaRejeitada, u"00", u"00-Ocorrência aceita, baixa rejeitada"},
      {toRetornoEntradaRejeitaCEPIrregular, u"48", u"48-CEP irregular"},
      {toRetornoLiquidado, u"00", u"00-Ocorrência aceita, liquidação normal"},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, u"00", u"00-Ocorrência aceita, liquidação após baixa"},
      {toRetornoLiquidadoEmCartorio, u"00", u"00-Ocorrência aceita, liquidação em cartório"},
      {toRetornoOcorrenciasDoSacado, u"M2", u"M2-Não reconhecimento da dívida pelo sacado"},
      {toRetornoRecebimentoInstrucaoProtestar, u"A", u"A-Aceito"},
      {toRetornoRecebimentoInstrucaoProtestar, u"D", u"D-Desprezado"},
      {toRetornoRecebimentoInstrucaoSustarProtesto, u"00", u"00-Ocorrência aceita, sustação de protesto"},
      {toRetornoRegistroConfirmado, u"00", u"00-Ocorrência aceita, entrada confirmada"},
      {toRetornoRegistroConfirmado, u"0", u"00-Ocorrência aceita, entrada confirmada"},
      {toRetornoRegistroConfirmado, u"5", u"05 - Outros Motivos"},
      {toRetornoVencimentoAlterado, u"00", u"00-Ocorrência aceita, vencimento alterado"},
      {toRetornoEntradaNegativacaoRejeitada, u"S1", u"S1 – Rejeitado pela empresa de negativação parceira."},
      {toRetornoExclusaoNegativacaoRejeitada, u"S1", u"S1 – Rejeitado pela empresa de negativação parceira."},
      {toRetornoExcusaoNegativacaoOutrosMotivos, u"N1", u"N1-Decurso de Prazo"},
      {toRetornoExcusaoNegativacaoOutrosMotivos, u"N2", u"N2-Determinação Judicial"},
      {toRetornoExcusaoNegativacaoOutrosMotivos, u"N3", u"N3-Solicitação de Empresa Conveniada"},
      {toRetornoExcusaoNegativacaoOutrosMotivos, u"N4", u"N4-Devolução de Comunicado pelos Correios"},
      {toRetornoOcorrenciaInfOutrosMotivos, u"N5", u"N5-Diversos"},
      {toRetornoAlteracaoDadosRejeitados, u"C5", u"C5-Título rejeitado pela centralizadora"},
      {toRetornoBaixaRejeitada, u"C6", u"C6-Título já liquidado"},
      {toRetornoLiquidado, u"C6", u"C6-Título já Liquidado"},
      {toRetornoInstrucaoRejeitada, u"C7", u"C7-Título já baixado"},
      {toRetornoBaixaRejeitada, u"A1", u"A1-Praça do sacado não cadastrada"},
      {toRetornoDebitoTarifas, u"F5", u"F5-Tarifa de entrada na rede SICREDI"},
      {toRetornoDebitoTarifas, u"S4", u"S4-Tarifa de inclusão negativação"},
      {toRetornoDebitoTarifas, u"S5", u"S5-Tarifa de exclusão negativação"},
      {toRetornoLiquidado, u"H5", u"H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - Via compensação"},
      {toRetornoIntensaoPagamento, u"H5",
       u"H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - Via compensação"},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, u"H5",
       u"H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - via compensação"},
      {toRetornoLiquidado, u"X0", u"X0-Pago com cheque"},
      {toRetornoLiquidado, u"X6", u"X6-Pago com cheque - bloqueado 24 horas"},
      {toRetornoRegistroRecusado, u"A3",
       u"A3-Agência depositária divergente: atualiza o cadastro de praças da agência cedente"},
      {toRetornoInstrucaoRejeitada, u"A3",
       u"A3-Cooperativa/agência depositária divergente: atualiza o cadastro de praças da Coop./agência "
       u"beneficiária"},
      {toRetornoEntradaEmCartorio, u"G4", u"G4-Título aceito: falta título(agência cedente deverá enviá-lo)"},
      {toRetornoInstrucaoRejeitada, u"G4",
       u"G4-Título aceito: Falta título (cooperativa/ag. beneficiária deverá enviá-lo)"},
      {toRetornoRegistroRecusado, u"08", u"08-Nosso número inválido"},
      {toRetornoInstrucaoRejeitada, u"60", u"60-Movimento para título não cadastrado"},
  };
  for (const auto& l : linhas) EXPECT_EQ(b.CodMotivoRejeicaoToDescricaoTexto(l.tipo, l.codigo), l.texto);
}

}  // namespace
}  // namespace tavro::teste_sicredi
