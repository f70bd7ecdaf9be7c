// Bradesco code tables: return occurrences per file family, their descriptions, motive texts
// and remittance instruction codes.

#include <gtest/gtest.h>

#include <string>

#include "banks/bradesco_cenario.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro::teste {
namespace {

using enum TZuvoTipoOcorrencia;
using enum TZuvoLayoutRemessa;

struct OcorrenciaCaso {
  TZuvoLayoutRemessa familia;
  int codigo;
  TZuvoTipoOcorrencia tipo;
  const char16_t* descricao;
};

const OcorrenciaCaso kOcorrencias[] = {
    {c400, 25, toRetornoProtestoImediatoFalencia, u"25-Confirmação Recebimento Instrução de Protesto Falimentar"},
    {c240, 25, toRetornoBaixaPorProtesto, u"25-Protestado e Baixado"},
    {c240, 15, toRetornoBaixadoFrancoPagamento, u"15-Franco de Pagamento"},
    {c400, 15, toRetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"},
    {c400, 2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {c240, 6, toRetornoLiquidado, u"06-Liquidação Normal"},
    {c400, 74, toRetornoConfirmacaoPedidoExclNegativacao, u"74-Confirmação Pedido de Exclusão de Negatativação"},
    {c240, 54, toRetornoBaixaTituloNegativadoSemProtesto,
     u"54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
    {c240, 48, toRemessaTransferenciaCarteira,
     u"48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
};

TEST(BradescoTabelas, OcorrenciaDeRetornoPorFamilia) {
  CenarioBradesco c;
  for (const OcorrenciaCaso& caso : kOcorrencias) {
    c.boleto.SetLayoutRemessa(caso.familia);
    const TZuvoTipoOcorrencia tipo = c.boleto.Banco().CodOcorrenciaToTipo(caso.codigo);
    EXPECT_EQ(tipo, caso.tipo) << caso.codigo;
    EXPECT_EQ(c.boleto.Banco().TipoOcorrenciaToCod(tipo), IntToStrZero(caso.codigo, 2));
    EXPECT_EQ(c.boleto.Banco().TipoOcorrenciaToDescricao(tipo), caso.descricao);
  }
}

TEST(BradescoTabelas, CodigoDesconhecidoEOutrasOcorrencias) {
  CenarioBradesco c;
  for (TZuvoLayoutRemessa familia : {c240, c400}) {
    c.boleto.SetLayoutRemessa(familia);
    EXPECT_EQ(c.boleto.Banco().CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
    EXPECT_EQ(c.boleto.Banco().TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), u"02");
    EXPECT_EQ(c.boleto.Banco().TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), u"02-Entrada Confirmada");
  }
  // A kind of the other family's column only falls back the same way.
  c.boleto.SetLayoutRemessa(c240);
  EXPECT_EQ(c.boleto.Banco().TipoOcorrenciaToCod(toRetornoLiquidadoEmCartorio), u"02");
}

TEST(BradescoTabelas, SustacaoDeProtestoTemCodigoProprioNoCnab240) {
  CenarioBradesco c;
  c.boleto.SetLayoutRemessa(c240);
  EXPECT_EQ(c.boleto.Banco().TipoOcorrenciaToCod(toRetornoRecebimentoInstrucaoSustarProtesto), u"46");
  EXPECT_EQ(c.boleto.Banco().CodOcorrenciaToTipo(20), toRetornoRecebimentoInstrucaoSustarProtesto);
  c.boleto.SetLayoutRemessa(c400);
  EXPECT_EQ(c.boleto.Banco().TipoOcorrenciaToCod(toRetornoRecebimentoInstrucaoSustarProtesto), u"20");
}

// Every code of both families reads back as itself and is described under its own number, so a
// misplaced row in any column shows here.
TEST(BradescoTabelas, CodigoETipoSaoInversosEDescricaoComecaPeloCodigo) {
  CenarioBradesco c;
  for (TZuvoLayoutRemessa familia : {c240, c400}) {
    c.boleto.SetLayoutRemessa(familia);
    int conhecidos = 0;
    for (int codigo = 0; codigo <= 99; ++codigo) {
      const TZuvoTipoOcorrencia tipo = c.boleto.Banco().CodOcorrenciaToTipo(codigo);
      if (tipo == toRetornoOutrasOcorrencias) continue;
      ++conhecidos;
      const std::u16string cod = c.boleto.Banco().TipoOcorrenciaToCod(tipo);
      if (!(familia == c240 && codigo == 20)) {
        EXPECT_EQ(cod, IntToStrZero(codigo, 2));
      }
      EXPECT_EQ(Copy(c.boleto.Banco().TipoOcorrenciaToDescricao(tipo), 1, 3), cod + u"-") << codigo;
    }
    EXPECT_EQ(conhecidos, familia == c240 ? 30 + 17 : 17 + 17);
  }
}

struct MotivoCaso {
  TZuvoTipoOcorrencia tipo;
  const char16_t* codigo;
  const char16_t* descricao;
};

const MotivoCaso kMotivos[] = {
    {toRetornoRegistroConfirmado, u"P3", u"P3-Chave Pix Inválida"},
    {toRetornoRegistroConfirmado, u"P8",
     u"P8-Alteração Não Permitida - QR CODE concluído, removido pelo PSP ou removido pelo usuário recebedor"},
    {toRetornoLiquidado, u"P3", u"P3 - Outros Motivos"},
    {toRetornoLiquidado, u"99", u"99 - Outros Motivos"},
    {toRetornoLiquidado, u"00", u"00-Titulo pago com dinheiro"},
    {toRetornoRegistroConfirmado, u"00", u"00-Ocorrencia aceita"},
    {toRetornoRegistroConfirmado, u"67", u"67-Débito automático agendado"},
    {toRetornoBaixaRejeitada, u"77", u"70-Transferencia para desconto nao permitido para a carteira"},
    {toRetornoBaixadoViaArquivo, u"10", u"10=Baixa comandada pelo cliente"},
    {toRetornoRegistroRecusado, u"02", u"02-Codigo do registro detalhe invalido"},
    {toRetornoRegistroRecusado, u"09", u"Nosso numero duplicado"},
    {toRetornoRegistroRecusado, u"63", u"Entrada para titulo ja cadastrado"},
    {toRetornoDebitoTarifas, u"02", u"02-Tarifa de permanência título cadastrado"},
    {toRetornoDebitoTarifas, u"13", u"13-Tarifa titulo pago no Bradesco"},
    {toRetornoDebitoTarifas, u"110", u"110-Tarifa reg/pagto Bradesco Expresso"},
    {toRetornoDebitoTarifas, u"11", u"11 - Outros Motivos"},
    {toRetornoComandoRecusado, u"94", u"94-Título Penhorado – Instrução Não Liberada pela Agência"},
    {toRetornoOcorrenciasDoSacado, u"116", u"116-Sacado aceita/reconhece o faturamento"},
    {toRetornoEntradaRejeitaCEPIrregular, u"48", u"48-CEP invalido"},
    {toRetornoOutrasOcorrencias, u"01", u"01 - Outros Motivos"},
};

TEST(BradescoTabelas, MotivosDeRejeicaoPeloCodigoEmTexto) {
  CenarioBradesco c;
  for (const MotivoCaso& caso : kMotivos)
    EXPECT_EQ(c.Banco().CodMotivoRejeicaoToDescricaoTexto(caso.tipo, caso.codigo), caso.descricao)
        << ToUtf8(caso.codigo);
  // The integer form keeps the base's empty answer: CNAB 240 motives stay undescribed.
  EXPECT_EQ(c.boleto.Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 0), u"");
}

// Each motive row is written under its own code, apart from the bank's known oddities.
TEST(BradescoTabelas, CadaMotivoComecaPeloProprioCodigo) {
  CenarioBradesco c;
  for (TZuvoTipoOcorrencia tipo :
       {toRetornoAlteracaoOutrosDadosRejeitada, toRetornoBaixadoInstAgencia, toRetornoBaixadoViaArquivo,
        toRetornoBaixaRejeitada, toRetornoComandoRecusado, toRetornoDebitoTarifas,
        toRetornoDesagendamentoDebitoAutomatico, toRetornoEntradaRejeitaCEPIrregular, toRetornoLiquidado,
        toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoLiquidadoEmCartorio, toRetornoOcorrenciasDoSacado,
        toRetornoRegistroConfirmado, toRetornoRegistroRecusado}) {
    for (int codigo = 0; codigo <= 120; ++codigo) {
      const std::u16string cod = PadLeft(IntToStr(codigo), codigo < 100 ? 2 : 3, u'0');
      const std::u16string d = c.Banco().CodMotivoRejeicaoToDescricaoTexto(tipo, cod);
      if (d == cod + u" - Outros Motivos") continue;
      if (tipo == toRetornoRegistroRecusado && codigo >= 7) continue;
      if (tipo == toRetornoBaixaRejeitada && codigo == 77) continue;
      if (tipo == toRetornoBaixadoViaArquivo && codigo == 10) continue;
      EXPECT_EQ(Copy(d, 1, static_cast<int64_t>(cod.size()) + 1), cod + u"-") << ToUtf8(EnumName(tipo)) << " " << codigo;
    }
  }
}

struct RemessaCaso {
  TZuvoTipoOcorrencia tipo;
  const char16_t* cnab240;
  const char16_t* cnab400;
};

const RemessaCaso kRemessa[] = {
    {toRemessaRegistrar, u"01", u"01"},
    {toRemessaBaixar, u"02", u"02"},
    {toRemessaConcederDesconto, u"07", u"01"},
    {toRemessaAlterarControleParticipante, u"01", u"07"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"10", u"18"},
    {toRemessaCancelarInstrucaoProtesto, u"11", u"19"},
    {toRemessaProtestoFinsFalimentares, u"01", u"03"},
    {toRemessaAlterarNomeEnderecoSacado, u"31", u"01"},
    {toRemessaOutrasOcorrencias, u"01", u"31"},
    {toRemessaBaixaTituloNegativadoSemProtesto, u"46", u"01"},
    {toRetornoLiquidado, u"01", u"01"},
};

TEST(BradescoTabelas, CodigoDeRemessaPorFamilia) {
  CenarioBradesco c;
  for (const RemessaCaso& caso : kRemessa) {
    c.boleto.SetLayoutRemessa(c240);
    EXPECT_EQ(c.boleto.Banco().TipoOcorrenciaToCodRemessa(caso.tipo), caso.cnab240) << ToUtf8(EnumName(caso.tipo));
    c.boleto.SetLayoutRemessa(c400);
    EXPECT_EQ(c.boleto.Banco().TipoOcorrenciaToCodRemessa(caso.tipo), caso.cnab400) << ToUtf8(EnumName(caso.tipo));
  }
  EXPECT_EQ(c.boleto.Banco().CodOcorrenciaToTipoRemessa(22), toRemessaTransfCessaoCreditoIDProd10);
  EXPECT_EQ(c.boleto.Banco().CodOcorrenciaToTipoRemessa(69), toRemessaCancelarRateioCredito);
  EXPECT_EQ(c.boleto.Banco().CodOcorrenciaToTipoRemessa(7), toRemessaAlterarControleParticipante);
  EXPECT_EQ(c.boleto.Banco().CodOcorrenciaToTipoRemessa(45), toRemessaRegistrar);
}

}  // namespace
}  // namespace tavro::teste
