// Banrisul code tables, row by row as the bank prints them: occurrence codes and their kinds in
// both families, descriptions, motives and remittance codes.

#include <initializer_list>
#include <set>
#include <span>
#include <utility>

#include "banks/banrisul_ambiente.h"
#include "banks/tabela_instrucoes.h"

namespace tavro::teste_banrisul {
namespace {

using enum TZuvoTipoOcorrencia;

// Checks the Banrisul lookup functions against literal tables, in both directions where a code is
// numeric. The fixture puts a layout on the shared boleto, and from then on the bank object
// answers for that family, so a test has to choose the layout before its first lookup.
// ConfereLinhas runs the occurrence tables, and ConfereMotivos runs the rejection motives over the
// codes 0 to 99. Around the known rows, the tests also pin what comes back for codes and kinds
// that have none. The remittance table goes to a shared helper instead, which receives the boleto
// itself.
struct Linha3 {
  // The occurrence as a number, the form in which the lookups by code are called here. Codes made
  // of letters cannot be rows of this type and have a struct of their own in the CNAB 240 test.
  int codigo;
  TZuvoTipoOcorrencia tipo;
  // What the kind must turn back into: two digits with the leading zero, so code 2 pairs with
  // "02".
  const char16_t* codigoDoTipo;
  // Compared whole, code prefix and dash included. The dash is part of the expectation: the CNAB
  // 240 rows use a long one, while the CNAB 400 table has it in 02 and 03 and a plain hyphen from
  // 04 on.
  const char16_t* descricao;
};

// 07.3T, its numbers; the letters below.
const Linha3 kTabela240[] = {
    {2, toRetornoRegistroConfirmado, u"02", u"02–Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03", u"03–Entrada Rejeitada"},
    {4, toRetornoTransferenciaCarteira, u"04",
     u"04–Reembolso e Transf. (Desconto-Vendor) ou Transf. de Carteira (Garantia)"},
    {5, toRetornoReembolsoDevolucaoDescontoVendor, u"05", u"05–Reembolso e Devolução Desconto e Vendor"},
    {6, toRetornoLiquidado, u"06", u"06–Liquidação"},
    {9, toRetornoBaixado, u"09", u"09–Baixa"},
    {11, toRetornoTituloEmSer, u"11", u"11–Título em carteira (em ser)"},
    {12, toRetornoAbatimentoConcedido, u"12", u"12–Confirmação recebimento instrução abatimento"},
    {13, toRetornoAbatimentoCancelado, u"13", u"13–Confirmação recebimento instrução de cancelamento abatimento"},
    {14, toRetornoVencimentoAlterado, u"14", u"14–Confirmação instrução alteração de vencimento"},
    {15, toRetornoProtestoImediatoFalencia, u"15", u"15–Confirmação de Protesto Imediato por Falência"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17",
     u"17–Liquidação após baixa ou liquidação título não registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19", u"19–Confirmação Recebimento Instrução Protesto"},
    {20, toRetornoInstrucaoCancelada, u"20",
     u"20–Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, toRetornoEntradaEmCartorio, u"23", u"23–Remessa a Cartório (aponte em cartório)"},
    {24, toRetornoReservado, u"24", u"24–Reservado"},
    {25, toRetornoBaixaPorProtesto, u"25", u"25–Protestado e baixado (baixa por ter sido protestado)"},
    {26, toRetornoInstrucaoRejeitada, u"26", u"26–Instrução Rejeitada"},
    {27, toRetornoDadosAlterados, u"27", u"27–Confirmação do pedido de alteração de outros dados"},
    {28, toRetornoDebitoTarifas, u"28", u"28–Débito de tarifas/custo"},
    {30, toRetornoAlteracaoDadosRejeitados, u"30", u"30–Alteração de Dados rejeitado"},
};

// 3.2, 109-110 "Código de ocorrência".
const Linha3 kTabela400[] = {
    {2, toRetornoRegistroConfirmado, u"02", u"02–Confirmação de entrada"},
    {3, toRetornoRegistroRecusado, u"03", u"03–Entrada Rejeitada"},
    {4, toRetornoBaixaLiquidadoEdital, u"04", u"04-Baixa de Título Liquidado por Edital"},
    {6, toRetornoLiquidado, u"06", u"06-Liquidação Normal"},
    {7, toRetornoLiquidadoParcialmente, u"07", u"07-Liquidação Parcial"},
    {8, toRetornoLiquidadoSaldoRestante, u"08", u"08-Baixa por Pagamento, Liquidação pelo Saldo"},
    {9, toRetornoBaixaAutomatica, u"09", u"09-Devolução Automática"},
    {10, toRetornoBaixadoInstAgencia, u"10", u"10-Baixado Conforme Instruções"},
    {11, toRetornoTituloEmSer, u"11", u"11-Arquivo Levantamento"},
    {12, toRetornoAbatimentoConcedido, u"12", u"12-Concessão de Abatimento"},
    {13, toRetornoAbatimentoCancelado, u"13", u"13-Cancelamento de Abatimento"},
    {14, toRetornoVencimentoAlterado, u"14", u"14-Vencimento Alterado"},
    {15, toRetornoLiquidadoEmCartorio, u"15", u"15-Pagamento em Cartório"},
    {16, toRetornoDadosAlterados, u"16", u"16-Alteração de Dados"},
    {18, toRetornoAlteracaoInstrucao, u"18", u"18-Alteração de Instruções"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19", u"19-Confirmação de Instrução Protesto"},
    {20, toRetornoInstrucaoCancelada, u"20", u"20-Confirmação de Instrução para Sustar Protesto"},
    {21, toRetornoAguardandoAutorizacaoProtestoEdital, u"21", u"21-Aguardando Autorização para Protesto por Edital"},
    {22, toRetornoProtestoSustado, u"22", u"22-Protesto Sustado por Alteração de Vencimento e Prazo de Cartório"},
    {23, toRetornoEntradaEmCartorio, u"23", u"23-Confirmação da Entrada em Cartório"},
    {25, toRetornoBaixadoPorDevolucao, u"25", u"25-Devolução, Liquidado Anteriormente"},
    {26, toRetornoDevolvidoPeloCartorio, u"26", u"26-Devolvido pelo Cartório - Erro de Informação"},
    {30, toRetornoCobrancaCreditar, u"30", u"30-Cobrança a Creditar (Liquidação em Trânsito)"},
    {31, toRetornoTransitoPagoCartorio, u"31", u"31-Título em Trânsito pago em Cartório"},
    {32, toRetornoReembolsoTransferenciaDescontoVendor, u"32",
     u"32-Reembolso e Transferência Desconto e Vendor ou Carteira em Garantia"},
    {33, toRetornoReembolsoDevolucaoDescontoVendor, u"33", u"33-Reembolso e Devolução Desconto e Vendor"},
    {34, toRetornoReembolsoNaoEfetuado, u"34", u"34-Reembolso não Efetuado por Falta de Saldo"},
    {40, toRetornoBaixaPorProtesto, u"40", u"40-Baixa de Títulos Protestados"},
    {41, toRetornoDespesasProtesto, u"41", u"41-Despesa de Aponte"},
    {42, toRetornoRecebimentoInstrucaoAlterarDados, u"42", u"42-Alteração de Título"},
    {43, toRetornoRelacaoDeTitulos, u"43", u"43-Relação de Títulos"},
    {44, toRetornoDebitoMensalTarifasManutencaoTitulosVencidos, u"44", u"44-Manutenção Mensal"},
    {45, toRetornoSustacaoEnvioCartorio, u"45", u"45-Sustação de Cartório e Envio de Título a Cartório"},
    {46, toRetornoDebitoTarifas, u"46", u"46-Fornecimento de Formulário Pré-Impresso"},
    {47, toRetornoPagadorDDA, u"47", u"47-Confirmação de Entrada-Pagador DDA"},
    {68, toRetornoAcertoDadosRateioCredito, u"68", u"68-Acerto dos Dados do Rateio de Crédito"},
    {69, toRetornoCancelamentoDadosRateio, u"69", u"69-Cancelamento dos Dados do Rateio"},
};

// GoogleTest builds a new fixture for each test, so no test may count on a layout chosen by
// another.
class TabelasBanrisul : public AmbienteBanrisul {
 protected:
  // The same kind or code has another meaning in the other family: toRetornoDebitoTarifas is "28"
  // under c240 and "46" under c400, and code 15 is a bankruptcy protest in one and a payment at
  // the registry office in the other. Lookups made before this call would be compared with the
  // wrong table.
  void Familia(TZuvoLayoutRemessa layout) { boleto.SetLayoutRemessa(layout); }
  // Needs the layout of the table to be set already. Each row is checked from code to kind and
  // from kind to code, so a kind may stand in one row of a table only: a second row with another
  // code would fail, as a kind gives back a single code.
  void ConfereLinhas(std::span<const Linha3> tabela) {
    for (const Linha3& l : tabela) {
      // Adds the row's code to a failure message, since the expectations below are shared by every
      // row and would not tell which one broke.
      SCOPED_TRACE(l.codigo);
      EXPECT_EQ(Banrisul().CodOcorrenciaToTipo(l.codigo), l.tipo);
      EXPECT_EQ(Banrisul().TipoOcorrenciaToCod(l.tipo), l.codigoDoTipo);
      EXPECT_EQ(Banrisul().TipoOcorrenciaToDescricao(l.tipo), l.descricao);
      // Asked by code as well as by kind because the two part ways outside the table: an unknown
      // code has an empty description, while a kind without a code takes the text of 02.
      EXPECT_EQ(Banrisul().DescricaoDoCodigo(l.codigo), l.descricao);
    }
  }
};

// Covers the numeric rows, then the codes and kinds outside them, then the lettered codes, all
// under one layout choice. Adding a code to the table means taking it out of the list of unknown
// codes below if it stands there.
TEST_F(TabelasBanrisul, Cnab240Occurrences) {
  Familia(TZuvoLayoutRemessa::c240);
  ConfereLinhas(kTabela240);
  // Codes and kinds without a row: another occurrence, described with the text of 02. The bank's
  // CNAB 240 manual has no code 07 (a partial settlement only of its CNAB 400 table); 999, which
  // stood for AB, is none of its codes.
  for (int codigo : {0, 1, 7, 8, 10, 16, 18, 29, 31, 99, 999}) {
    // The way back is not symmetric: an unknown code such as 7 becomes toRetornoOutrasOcorrencias,
    // and that kind turns into "02", not "07". A caller that needs the code received cannot
    // recover it from the kind.
    EXPECT_EQ(Banrisul().CodOcorrenciaToTipo(codigo), toRetornoOutrasOcorrencias);
    // Empty, not the text of 02, so that an unknown code is not described as a confirmed entry.
    EXPECT_EQ(Banrisul().DescricaoDoCodigo(codigo), u"");
  }
  // Three ways of having no CNAB 240 code: the generic kind, a kind that only the CNAB 400 table
  // lists (its code 15), and a remittance kind passed to a return lookup.
  for (TZuvoTipoOcorrencia tipo : {toRetornoOutrasOcorrencias, toRetornoLiquidadoEmCartorio, toRemessaRegistrar}) {
    EXPECT_EQ(Banrisul().TipoOcorrenciaToCod(tipo), u"02");
    EXPECT_EQ(Banrisul().TipoOcorrenciaToDescricao(tipo), u"02–Entrada Confirmada");
  }
  // The codes of letters, each the one code of its kind.
  const struct {
    TZuvoTipoOcorrencia tipo;
    // Letters have no integer form, so these rows are checked from kind to code only.
    const char16_t* codigo;
    // These texts put spaces around the dash, unlike the numeric rows, and the asterisk closing
    // the AB text is part of what is compared.
    const char16_t* descricao;
  } letras[] = {
      {toRetornoBaixadoPorDevolucao, u"AA", u"AA – Devolução, Liquidado Anteriormente (CCB)"},
      {toRetornoEmTransito, u"AB", u"AB – Cobrança a Creditar (em trânsito)*"},
      {toRetornoEncaminhadoACartorio, u"AC", u"AC – Situação do Título – Cartório"},
  };
  for (const auto& l : letras) {
    EXPECT_EQ(Banrisul().TipoOcorrenciaToCod(l.tipo), l.codigo);
    EXPECT_EQ(Banrisul().TipoOcorrenciaToDescricao(l.tipo), l.descricao);
  }
}

// Same scheme as the CNAB 240 test, with the other table. The codes and kinds tried outside the
// rows are partly ones that CNAB 240 does know, so a lookup that ignored the layout would fail
// here.
TEST_F(TabelasBanrisul, Cnab400Occurrences) {
  Familia(TZuvoLayoutRemessa::c400);
  ConfereLinhas(kTabela400);
  // 5, 17, 24, 27 and 28 have rows in the CNAB 240 table; here they must be as unknown as 0 or
  // 999.
  for (int codigo : {0, 1, 5, 17, 24, 27, 28, 35, 48, 70, 99, 999}) {
    EXPECT_EQ(Banrisul().CodOcorrenciaToTipo(codigo), toRetornoOutrasOcorrencias);
    EXPECT_EQ(Banrisul().DescricaoDoCodigo(codigo), u"");
  }
  // toRetornoBaixado is 09 and toRetornoEmTransito is AB in CNAB 240. In this family code 09
  // belongs to toRetornoBaixaAutomatica, so both fall back to "02".
  for (TZuvoTipoOcorrencia tipo : {toRetornoOutrasOcorrencias, toRetornoBaixado, toRetornoEmTransito}) {
    EXPECT_EQ(Banrisul().TipoOcorrenciaToCod(tipo), u"02");
    EXPECT_EQ(Banrisul().TipoOcorrenciaToDescricao(tipo), u"02–Confirmação de entrada");
  }
}

// Every code of a family's list has its row, beginning with its code, and no other code has one.
void ConfereMotivos(TZuvoBanrisul& banco, std::initializer_list<TZuvoTipoOcorrencia> tipos, const std::set<int>& codigos,
                    std::span<const std::pair<const char16_t*, const char16_t*>> linhas) {
  // The kinds passed together are expected to share one motive list, so the whole check is
  // repeated for each of them.
  for (TZuvoTipoOcorrencia tipo : tipos) {
    SCOPED_TRACE(ToUtf8(EnumName(tipo)));
    // Full texts are compared for the sampled rows only. For the other known codes, the sweep
    // below looks at no more than the first three characters, so a changed wording there goes
    // unnoticed unless a row is added.
    for (const auto& [codigo, texto] : linhas) EXPECT_EQ(banco.CodMotivoRejeicaoToDescricaoTexto(tipo, codigo), texto);
    // Sweeping the whole two-digit range catches a code that gained or lost its row, which the
    // samples alone would not show.
    for (int codigo = 0; codigo <= 99; ++codigo) {
      // Motives are looked up as two-character text, so 7 has to be asked as "07".
      const std::u16string dois = codigo < 10 ? u"0" + IntToStr(codigo) : IntToStr(codigo);
      const std::u16string texto = banco.CodMotivoRejeicaoToDescricaoTexto(tipo, dois);
      // The third character tells the cases apart: a known code 7 gives "07-Agência...", an
      // unknown one "07 - Outros Motivos", with a space there. Taking substr from position 0 does
      // not throw even on an empty text, so a lookup that returned nothing fails the comparison
      // instead of ending the test.
      if (codigos.count(codigo))
        EXPECT_EQ(texto.substr(0, 3), dois + u"-") << codigo;
      else
        EXPECT_EQ(texto, dois + u" - Outros Motivos");
    }
  }
}

// 5.1: the motives of 03, 26 and 30 of a CNAB 240 segment T.
TEST_F(TabelasBanrisul, MotivesOfRejections240) {
  Familia(TZuvoLayoutRemessa::c240);
  // The gaps matter as much as the entries: 0, 31, 55, 56, 61, 64 to 78, 82, 85 and 87 to 99 must
  // give the generic text.
  const std::set<int> codigos = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                 23, 24, 25, 26, 27, 28, 29, 30, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45,
                                 46, 47, 48, 49, 50, 51, 52, 53, 54, 57, 58, 59, 60, 62, 63, 79, 80, 81, 83, 84, 86};
  const std::pair<const char16_t*, const char16_t*> linhas[] = {
      {u"01", u"01-Código do Banco inválido"},
      {u"02", u"02-Código de registro detalhe inválido"},
      {u"07", u"07-Agência/conta/DV inválido"},
      {u"16", u"16-Data de vencimento inválida"},
      {u"22", u"22-Espécie não permitida para a carteira"},
      {u"36", u"36-Concessão de abatimento - já existe abatimento anterior"},
      {u"39", u"39-Pedido de protesto não permitido para o título - não permite protesto para as carteiras R, S e N"},
      {u"45", u"45-Nome do Pagador inválido ou alteração do Pagador não permitida"},
      {u"51", u"51-CEP incompatível com a unidade da federação"},
      {u"63", u"63-Entrada para título já cadastrado"},
      {u"86", u"86-Seu número inválido (para retorno de alteração)"},
  };
  // The order of the kinds has no effect. The codes in linhas must also be in codigos, or the
  // exact text and the generic one would be demanded for the same code.
  ConfereMotivos(Banrisul(), {toRetornoAlteracaoDadosRejeitados, toRetornoInstrucaoRejeitada, toRetornoRegistroRecusado},
                 codigos, linhas);
  // 27, the confirmation of a change, carries none.
  EXPECT_EQ(Banrisul().CodMotivoRejeicaoToDescricaoTexto(toRetornoDadosAlterados, u"01"), u"01 - Outros Motivos");
}

// 3.6.1: the motives of 03, 16 and 18 at 383-392 of a CNAB 400 detail.
TEST_F(TabelasBanrisul, MotivesOfRejections400) {
  Familia(TZuvoLayoutRemessa::c400);
  // Shorter than the CNAB 240 list: 7, 22, 36 and 51, whose texts are compared there, are absent
  // here and must read as "Outros Motivos".
  const std::set<int> codigos = {1,  2,  4,  5,  8,  9,  10, 15, 16, 17, 18, 20, 21, 23, 24, 25, 26, 27,
                                 28, 29, 30, 32, 33, 34, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
                                 49, 50, 52, 53, 54, 57, 58, 59, 60, 62, 63, 79, 80, 81, 83, 84, 86};
  // Includes codes whose wording depends on the family: 02 speaks of the detail record in CNAB 240
  // and of agency and account here, and 39 adds wallet X.
  const std::pair<const char16_t*, const char16_t*> linhas[] = {
      {u"01", u"01-Código do Banco inválido"},
      {u"02", u"02-Agência/Conta/Número de controle - Inválido Cobrança Partilhada"},
      {u"08", u"08-Nosso Número inválido"},
      {u"09", u"09-Nosso Número duplicado"},
      {u"32", u"32-Valor de IOF inválido"},
      {u"37", u"37-Código para protesto inválido - rejeita o título se o campo for diferente de branco, 0, 1 ou 3"},
      {u"39", u"39-Pedido de protesto não permitido para o título - não permite protesto para as carteiras R, S, N e X"},
      {u"42", u"42-Código para baixa/devolução ou instrução inválido - verifica se o código é branco, 0, 1 ou 2"},
      {u"48", u"48-CEP inválido ou alteração de CEP não permitida"},
      {u"63", u"63-Entrada para título já cadastrado"},
      {u"86", u"86-Seu número inválido (para retorno de alteração)"},
  };
  // toRetornoDadosAlterados takes this list in CNAB 400, although in CNAB 240 the same kind has no
  // motive for "01". The kind alone therefore does not decide which motives apply.
  ConfereMotivos(Banrisul(), {toRetornoRegistroRecusado, toRetornoDadosAlterados, toRetornoAlteracaoInstrucao}, codigos,
                 linhas);
}

// 28.3T: the motives of the other movements, by the movement they come with.
TEST_F(TabelasBanrisul, MotivesOfTheOtherOccurrences) {
  Familia(TZuvoLayoutRemessa::c240);
  // The kind is part of the key: "09" is "Comandado Banco" with toRetornoBaixado but "Custas de
  // Sustação de Protesto" with toRetornoDebitoTarifas. Known texts carry no code prefix here,
  // unlike the rejection motives.
  struct {
    TZuvoTipoOcorrencia tipo;
    // Passed as written, to pin how the generic text shows its code: "7" is filled to "07", and
    // "XY", which is no number, comes out as "00". Letters are still matched where the kind knows
    // them, as "AA" and "A4" show.
    const char16_t* codigo;
    const char16_t* texto;
  } linhas[] = {
      {toRetornoBaixado, u"AA", u"Baixa por pagamento"},
      {toRetornoBaixado, u"XY", u"00 - Outros Motivos"},
      {toRetornoBaixado, u"09", u"Comandado Banco"},
      {toRetornoBaixado, u"10", u"Comandado cliente Arquivo"},
      {toRetornoBaixado, u"11", u"Comandado cliente On-Line"},
      {toRetornoBaixado, u"12", u"Decurso prazo - cliente"},
      {toRetornoBaixado, u"13", u"13 - Outros Motivos"},
      {toRetornoDebitoTarifas, u"AA", u"Tarifa de formulário Pré-Impresso"},
      {toRetornoDebitoTarifas, u"00", u"00 - Outros Motivos"},
      {toRetornoDebitoTarifas, u"01", u"Tarifa de extrato de posição"},
      {toRetornoDebitoTarifas, u"02", u"Tarifa de manutenção de título vencido"},
      {toRetornoDebitoTarifas, u"03", u"Tarifa de sustação e envio para cartório"},
      {toRetornoDebitoTarifas, u"04", u"Tarifa de protesto"},
      {toRetornoDebitoTarifas, u"05", u"Tarifa de outras instruções"},
      {toRetornoDebitoTarifas, u"06", u"Tarifa de outras ocorrências(Registro/Liquidação)"},
      {toRetornoDebitoTarifas, u"07", u"Tarifa de envio de duplicata ao Pagador"},
      {toRetornoDebitoTarifas, u"08", u"Custas de protesto"},
      {toRetornoDebitoTarifas, u"09", u"Custas de Sustação de Protesto"},
      {toRetornoDebitoTarifas, u"10", u"Custas do cartório distribuidor"},
      {toRetornoDebitoTarifas, u"11", u"Reservado"},
      {toRetornoDebitoTarifas, u"12", u"12 - Outros Motivos"},
      {toRetornoRegistroConfirmado, u"A4", u"Pagador DDA"},
      {toRetornoRegistroConfirmado, u"01", u"01 - Outros Motivos"},
      {toRetornoBaixaPorProtesto, u"7", u"07 - Outros Motivos"},
      {toRetornoBaixaPorProtesto, u"01", u"01 - Outros Motivos"},
  };
  for (const auto& l : linhas)
    EXPECT_EQ(Banrisul().CodMotivoRejeicaoToDescricaoTexto(l.tipo, l.codigo), l.texto) << ToUtf8(l.codigo);

  // 11 and AC.
  const std::pair<const char16_t*, const char16_t*> emSer[] = {
      {u"70", u"Título não selecionado por erro no CNPJ/CPF ou endereço"},
      {u"76", u"Banco aguarda cópia autenticada do documento"},
      {u"77", u"Título selecionado falta seu número"},
      {u"78", u"Título rejeitado pelo cartório por estar irregular"},
      {u"79", u"Título não selecionado - praça não atendida"},
      {u"80", u"Cartório aguarda autorização para protestar por edital"},
      {u"90", u"Protesto sustado por solicitação do Beneficiário"},
      {u"91", u"Protesto sustado por alteração no vencimento"},
      {u"92", u"Aponte cobrado de título sustado"},
      {u"93", u"Protesto sustado por alteração no prazo do protesto"},
      {u"95", u"Entidade Pública"},
      {u"97", u"Título em cartório"},
      {u"71", u"71 - Outros Motivos"},
  };
  // Both kinds must answer from the same table, including the generic text for 71, a gap between
  // the known codes 70 and 76.
  for (TZuvoTipoOcorrencia tipo : {toRetornoTituloEmSer, toRetornoEncaminhadoACartorio})
    for (const auto& [codigo, texto] : emSer)
      EXPECT_EQ(Banrisul().CodMotivoRejeicaoToDescricaoTexto(tipo, codigo), texto) << ToUtf8(codigo);

  // 06, 17 and AB.
  const char16_t* liquidacao[] = {u"Por saldo - Reservado", u"Por conta (parcial)", u"No próprio banco",
                                  u"Compensação Eletrônica", u"Compensação Convencional", u"Por meio Eletrônico",
                                  u"Reservado", u"Em Cartório"};
  for (TZuvoTipoOcorrencia tipo : {toRetornoLiquidado, toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoEmTransito}) {
    // The array is indexed by code minus one: i = 0 asks "01" and expects "Por saldo - Reservado",
    // i = 7 asks "08" and expects "Em Cartório". The literal "0" in front holds only while the
    // codes have one digit, so a tenth entry would need other padding.
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(Banrisul().CodMotivoRejeicaoToDescricaoTexto(tipo, u"0" + IntToStr(i + 1)), liquidacao[i]);
    // The first code past the list, which marks where it ends.
    EXPECT_EQ(Banrisul().CodMotivoRejeicaoToDescricaoTexto(tipo, u"09"), u"09 - Outros Motivos");
  }
}

// 07.3P and 109-110 "Código de ocorrência", kind by kind.
const teste::LinhaInstrucao kRemessa[] = {
    {toRemessaRegistrar, 1, 1},
    {toRemessaBaixar, 2, 2},
    {toRemessaConcederAbatimento, 4, 4},
    {toRemessaCancelarAbatimento, 5, 5},
    {toRemessaAlterarVencimento, 6, 6},
    {toRemessaAlterarUsoEmpresa, 0, 7},
    {toRemessaAlterarSeuNumero, 0, 8},
    {toRemessaProtestar, 9, 9},
    {toRemessaSustarProtesto, 10, 10},
    {toRemessaCancelarInstrucaoProtesto, 10, 0},
    {toRemessaNaoCobrarJurosMora, 0, 11},
    {toRemessaDispensarJuros, 0, 11},
    {toRemessaProtestoFinsFalimentares, 15, 17},
    {toRemessaAlterarNumeroDiasProtesto, 0, 16},
    {toRemessaAlterarOutrosDados, 31, 0},
    {toRemessaOutrasOcorrencias, 31, 0},
    {toRemessaAlterarDadosPagador, 31, 0},
    {toRemessaAlterarNomeEnderecoSacado, 31, 0},
    {toRemessaAcertarRateioCredito, 0, 68},
    {toRemessaCancelarRateioCredito, 0, 69},
};

// No layout is chosen here, as each row carries a number for both families. Several kinds may
// share a code, such as the four with 31 or the two with 11, so a code cannot be turned back into
// every kind that produces it.
TEST_F(TabelasBanrisul, RemittanceCodes) { teste::ConfereInstrucoesLinhaALinha(boleto, kRemessa); }

}  // namespace
}  // namespace tavro::teste_banrisul
