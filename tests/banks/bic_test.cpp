// BIC boletos through Bradesco, as a host drives them: selected with BOL_Banco. Digits and
// printed fields against hand-computed values, barcode and line against the FEBRABAN checks, the
// CNAB 400 remittance compared whole, a Bradesco return file read through the base reader with the
// layout's tables, and the code tables row by row.

#include <chrono>
#include <filesystem>

#include "banks/BancoBic.h"
#include "banks/inter_cenario.h"
#include "banks/recusa_dado.h"
#include "core/titulo.h"
#include "support/arquivos.h"
#include "support/febraban_boleto.h"
#include "util/numbers.h"

namespace tavro::teste_bic {
namespace {

using enum TZuvoTipoOcorrencia;
using teste::Host;
using teste_inter::Linha;
using teste_inter::Registro;
using namespace std::chrono;
namespace fs = std::filesystem;

class ExportsBic : public teste_inter::ExportsBancoDigital {
 protected:
  ExportsBic() {
    EXPECT_EQ(Texto(api::BOL_Banco("cobBicBanco", "", "", 0, 0, 0)), u"OK");
    beneficiario.Agencia = "1234";
    beneficiario.AgenciaDigito = "5";
    beneficiario.Conta = "0012345";
    beneficiario.ContaDigito = "6";
    beneficiario.Modalidade = "012";
    beneficiario.CodigoCedente = "345";
    beneficiario.CodigoTransmissao = "12345";
    EXPECT_EQ(DefineCedente(), u"OK");
  }
  TZuvoBancoBic& Bic() { return static_cast<TZuvoBancoBic&>(Boleto().Banco().BancoClass()); }
  TZuvoTitulo& Titulo(int i) { return Boleto().ListadeBoletos()[i]; }
};

// --- Nosso número, barcode and printed fields -----------------------------------------------------

TEST_F(ExportsBic, DigitsBarcodeAndPrintedFields) {
  struct Caso {
    const char* nossoNumero;
    const char16_t* digito;   // modulo 11, weights 2 to 7 over "0912345" + nosso número, by hand
    const char16_t* arquivo;  // modulo 11, weights 2 to 9 over "012" + nosso número, by hand
  } casos[] = {
      {"2", u"4", u"4"},   // the worked example: sums 117 and 29, remainder 7 in both
      {"13", u"P", u"0"},  // remainder 1 in both
      {"4", u"0", u"1"},   // remainder 0 in both
      {"9", u"1", u"1"},   // remainder 10 in both
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    Host::Titulo t;
    t.NossoNumero = c.nossoNumero;
    t.Vencimento = "10/04/2024";
    t.DataMoraJuros = t.DataMulta = "11/04/2024";
    t.ValorDocumento = 12345600;
    ASSERT_EQ(NovoTitulo(t), u"OK");
    const std::u16string nosso = PadLeft(FromUtf8(c.nossoNumero), 6, u'0');
    const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
    ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
    // Agency, wallet, modality 12 + code 345 + nosso número, account zero-filled to 7, "0".
    EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"237", 123456, 2024y / April / 10),
              u"1234" u"09" u"12345" + nosso + u"0012345" u"0");
    EXPECT_EQ(d[7], u"1234-5/0012345-6");
    EXPECT_EQ(d[8], u"09/12345" + nosso + u"-" + c.digito);
    EXPECT_EQ(Bic().CalcularDigitoVerificadorArquivo(Boleto().ListadeBoletos()[Boleto().ListadeBoletos().Count() - 1]),
              c.arquivo);
  }
  EXPECT_EQ(Boleto().Banco().LocalPagamento(), u"Pagar preferencialmente nas agencias do Bradesco");

  // Without modality the block would lose two digits and the digit be another title's: the printed
  // number, its digit and the barcode refuse it, naming it.
  Boleto().Cedente().SetModalidade({});
  const std::u16string semModalidade = u"Modalidade: o valor não foi informado e não pode faltar no código de barras";
  EXPECT_EQ(Erro([&] { Bic().MontarCampoNossoNumero(Titulo(0)); }), semModalidade);
  EXPECT_EQ(Erro([&] { Bic().CalcularDigitoVerificador(Titulo(0)); }), semModalidade);
  EXPECT_EQ(Erro([&] { Bic().MontarCodigoBarras(Titulo(0)); }), semModalidade);
}

// --- CNAB 400 remittance ----------------------------------------------------------------------------

TEST_F(ExportsBic, Cnab400RemittanceWholeFile) {
  Host::Titulo simples;
  simples.NossoNumero = "2";
  simples.Vencimento = "10/04/2024";
  simples.DataMoraJuros = simples.DataMulta = "11/04/2024";
  ASSERT_EQ(NovoTitulo(simples), u"OK");
  Host::Titulo completo;
  completo.NossoNumero = "13";
  completo.Carteira = "9";
  completo.EspecieDoc = "NS";
  completo.DataDocumento = "02/03/2024";
  completo.Vencimento = "10/04/2024";
  completo.DataMoraJuros = "11/04/2024";
  completo.ValorDocumento = 2505000;
  completo.ValorMoraJuros = 1500;
  completo.ValorDesconto = 12300;
  completo.DataDesconto = "05/04/2024";
  completo.ValorAbatimento = 5000;
  completo.DataProtesto = "20/04/2024";
  // A 2.5% fine from five days after the due date.
  completo.PercentualMulta = 25000;
  completo.DataMulta = "15/04/2024";
  completo.TipoPessoa = "pJuridica";
  completo.SacadoNome = "Empresa Pagadora";
  completo.SacadoCNPJCPF = "11222333000181";
  completo.SacadoLogradouro = "Av Brasil";
  completo.SacadoNumero = "500";
  completo.SacadoBairro = "Jardim America";
  completo.SacadoCidade = "Rio de Janeiro";
  completo.SacadoUF = "RJ";
  completo.SacadoCEP = "20040-020";
  ASSERT_EQ(NovoTitulo(completo), u"OK");
  TZuvoTitulo& t2 = Titulo(1);
  t2.OcorrenciaOriginal().SetTipo(toRemessaProtestar);
  t2.SetSeuNumero(u"SEU-2");
  t2.SetValorIOF(Currency::FromCents(321));
  t2.Sacado().SetAvalista(u"12.345.678/0001-90");

  ASSERT_EQ(GerarRemessa(7), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "remessa.txt");
  ASSERT_EQ(l.size(), 6u);
  for (const auto& linha : l) EXPECT_EQ(linha.size(), 400u);

  EXPECT_EQ(l[0], Registro()(1, 11, u"01REMESSA02").A(12, 26, u"COBRANCA")(27, 36, u"0000012345").Brancos(37, 43)(
                      44, 46, u"012").A(47, 76, u"EMPRESA TESTE LTDA")(77, 79, u"320").A(80, 94, u"BICBANCO")(
                      95, 100, u"150324")(101, 105, u"01600")(106, 108, u"BPI")(109, 115, u"0000007")
                      .Brancos(116, 394)(395, 400, u"000001").Texto());

  auto detalhe1 = [](const char16_t* nosso) {
    Registro r;
    r(1, 1, u"1")(2, 3, u"02")(4, 18, u"011222333000181")(19, 28, u"0000012345").Brancos(29, 37).Brancos(38, 62)(
        63, 63, u"0")(64, 70, nosso).Brancos(71, 107)(108, 108, u"4");
    return r;
  };
  // No SeuNumero, which no export sets: the host's document number takes its place.
  EXPECT_EQ(l[1], detalhe1(u"0000024")(109, 110, u"01").A(111, 120, u"NF-1")(121, 126, u"100424")(
                      127, 139, u"0000000010000")(140, 142, u"320")(143, 147, u"00900")(148, 149, u"01")(
                      150, 150, u"N")(151, 156, u"010324")(157, 160, u"0000").Zeros(161, 173)(174, 179, u"050324")
                      .Zeros(180, 192).Zeros(193, 205).Zeros(206, 218)(219, 220, u"01")(221, 235, u"000011144477735")
                      .A(236, 275, u"PAGADOR TESTE").A(276, 315, u"RUA A10").A(316, 327, u"CENTRO")(
                      328, 335, u"01310100").A(336, 350, u"SAO PAULO")(351, 352, u"SP")(353, 353, u"3")(
                      354, 359, u"110424").Zeros(360, 372).Brancos(373, 391).Brancos(392, 393)(394, 394, u"9")(
                      395, 400, u"000002").Texto());
  EXPECT_EQ(l[2], Registro()(1, 1, u"2")(2, 3, u"02")(4, 18, u"011222333000181")(19, 28, u"0000012345")
                      .Brancos(29, 62)(63, 63, u"0")(64, 70, u"0000024").Brancos(71, 107)
                      .A(108, 147, u"PAGADOR TESTE").Brancos(148, 149)(150, 164, u"000000000000000")
                      .Brancos(165, 394)(395, 400, u"000003").Texto());
  // Protest 10 days after the due date, fine of 2.5 %, guarantor document of 14 digits.
  EXPECT_EQ(l[3], detalhe1(u"0000130")(109, 110, u"09").A(111, 120, u"SEU-2")(121, 126, u"100424")(
                      127, 139, u"0000000025050")(140, 142, u"320")(143, 147, u"00900")(148, 149, u"03")(
                      150, 150, u"N")(151, 156, u"020324")(157, 160, u"0700")(161, 173, u"0000000000015")(
                      174, 179, u"050424")(180, 192, u"0000000000123")(193, 205, u"0000000000321")(
                      206, 218, u"0000000000050")(219, 220, u"02")(221, 235, u"011222333000181")
                      .A(236, 275, u"EMPRESA PAGADORA").A(276, 315, u"AV BRASIL500").A(316, 327, u"JARDIM AMERI")(
                      328, 335, u"20040020").A(336, 350, u"RIO DE JANEIRO")(351, 352, u"RJ")(353, 353, u"2")(
                      354, 359, u"150424")(360, 372, u"0000000000250").Brancos(373, 391)(392, 393, u"10")(
                      394, 394, u"9")(395, 400, u"000004").Texto());
  EXPECT_EQ(l[4], Registro()(1, 1, u"2")(2, 3, u"02")(4, 18, u"011222333000181")(19, 28, u"0000012345")
                      .Brancos(29, 62)(63, 63, u"0")(64, 70, u"0000130").Brancos(71, 107)
                      .A(108, 147, u"EMPRESA PAGADORA")(148, 149, u"02")(150, 164, u"012345678000190")
                      .Brancos(165, 394)(395, 400, u"000005").Texto());
  EXPECT_EQ(l[5], Registro()(1, 1, u"9").Brancos(2, 394)(395, 400, u"000006").Texto());
}

TEST_F(ExportsBic, RemittanceFieldRulesAndRefusals) {
  Host::Titulo t;
  t.NossoNumero = "";
  t.Instrucao1 = "5";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  TZuvoTitulo& titulo = Titulo(0);
  TStringList lista;

  // Two instructions; a payer and a beneficiary of another kind; a kind of document by its code. One
  // the bank does not list ("D", "DMI") is refused, where its first letters were written.
  Boleto().Cedente().SetTipoInscricao(TZuvoPessoa::pOutras);
  titulo.Sacado().SetPessoa(TZuvoPessoa::pOutras);
  for (const char16_t* especie : {u"D", u"DMI"}) {
    titulo.SetEspecieDoc(especie);
    EXPECT_TRUE(teste::MensagemDe([&] { Bic().GerarRegistroTransacao400(titulo, lista); })
                    .starts_with(u"Espécie do documento (pEspecieDoc)"));
  }
  titulo.SetEspecieDoc(u"12");
  Bic().GerarRegistroTransacao400(titulo, lista);
  EXPECT_EQ(Cortado(lista[0], 2, 3), u"  ");
  EXPECT_EQ(Cortado(lista[0], 64, 70), u"0000008");  // file digit over "012000000": sum 25
  EXPECT_EQ(Cortado(lista[0], 148, 149), u"12");
  EXPECT_EQ(Cortado(lista[0], 157, 160), u"0500");
  EXPECT_EQ(Cortado(lista[0], 219, 220), u"99");
  Boleto().Cedente().SetTipoInscricao(TZuvoPessoa::pJuridica);
  // A remittance refuses the kind beside a CPF, before any record: set back.
  titulo.Sacado().SetPessoa(TZuvoPessoa::pFisica);

  // Other occurrences with no protest date: "9999"; every record has its sequence.
  titulo.OcorrenciaOriginal().SetTipo(toRemessaOutrasOcorrencias);
  Bic().GerarRegistroTransacao400(titulo, lista);
  EXPECT_EQ(Cortado(lista[2], 109, 110), u"31");
  EXPECT_EQ(Cortado(lista[2], 157, 160), u"9999");
  EXPECT_EQ(Cortado(lista[3], 395, 400), u"000004");

  // A protest more than 99 days away would be cut to another term; a wallet other than 09 has no
  // one-character code; CNAB 240 has no detail records. None leaves a file behind.
  titulo.SetDataProtesto(titulo.Vencimento() + 120);
  EXPECT_EQ(GerarRemessa(1), u"Prazo de protesto de 120 dias inválido: deve ser de até 99 dias");
  titulo.SetDataProtesto(0);
  titulo.SetCarteira(u"12");
  EXPECT_EQ(GerarRemessa(1), u"Carteira (pCarteira) \"12\" inválida para a remessa do BICBANCO: use a carteira 09");
  titulo.SetCarteira(u"09");
  opcoes.LayoutRemessa = "CNAB240";
  ASSERT_EQ(DefineBoleto(), u"OK");
  EXPECT_EQ(GerarRemessa(1), u"Remessa CNAB 240 não disponível para o BICBANCO: use CNAB 400");
  EXPECT_FALSE(fs::exists(dir_ / "remessa.txt"));
}

// --- Return file through the base reader --------------------------------------------------------

TEST_F(ExportsBic, Cnab400ReturnReadWithTheLayoutsTables) {
  Boleto().Cedente().SetCodigoCedente(u"345");
  const std::u16string cabecalho = Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, u"00000000000000000345")
      .Em(47, u"EMPRESA TESTE LTDA").Em(77, u"237BRADESCO").Em(95, u"150324").Em(109, u"00042");
  // The bank's nosso-número block at 71-81: modality 12, beneficiary code 345 and the title's own
  // six digits, then its check digit.
  auto detalhe = [](const char16_t* ocorrencia, const char16_t* motivos, std::u16string_view nosso = u"000002") {
    return Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(26, u"1234").Em(30, u"0012345").Em(37, u"6")
        .Em(38, u"SEU-1").Em(71, u"12345").Em(76, nosso).Em(82, u"4").Em(109, ocorrencia).Em(111, u"140324")
        .Em(117, u"NF-1").Em(147, u"100424").Em(153, u"0000000012345").Em(319, motivos);
  };
  const fs::path arquivo = Grava("bic.ret", {cabecalho, detalhe(u"99", u"0800000000", u"000002"),
                                             detalhe(u"06", u"0000000000", u"000013"),
                                             detalhe(u"77", u"0000000000", u"123456"), Linha(400).Em(1, u"9")});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|3");
  // Each title reads back its own number, which matches it to the title sent.
  EXPECT_EQ(Dados(0)[1], u"000002");
  EXPECT_EQ(Dados(1)[1], u"000013");
  EXPECT_EQ(Dados(2)[1], u"123456");
  auto d = Dados(0);
  EXPECT_EQ(Titulo(0).OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
  // Code 99 reads as a refusal, whose own code is 03: the host is told the code the bank sent.
  EXPECT_EQ(d[11], u"99-Entrada Rejeitada");
  EXPECT_EQ(d[12], u"99");
  EXPECT_EQ(Titulo(0).DescricaoMotivoRejeicaoComando()[0], u"Nosso numero invalido");
  EXPECT_EQ(Dados(1)[11], u"06-Liquidação normal");
  EXPECT_EQ(Titulo(1).DescricaoMotivoRejeicaoComando()[0], u"00-Titulo pago com dinheiro");
  // A code the table does not know keeps its own.
  EXPECT_EQ(Dados(2)[11], u"77-Outras Ocorrências");

  // A file of another bank is refused by the return driver.
  const fs::path outro = Grava("outro.ret", {Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(77, u"341ITAU"),
                                             detalhe(u"06", u"0000000000")});
  EXPECT_EQ(LerRetorno(outro), u"Arquivo de retorno de banco diferente do Cedente");
}

// --- Code tables ------------------------------------------------------------------------------------

TEST_F(ExportsBic, OccurrenceAndRemittanceCodesRowByRow) {
  struct Linha {
    int codigo;
    TZuvoTipoOcorrencia tipo;
    const char16_t* descricao;
  } linhas[] = {
      {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
      {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
      {6, toRetornoLiquidado, u"06-Liquidação normal"},
      {9, toRetornoBaixadoViaArquivo, u"09-Baixado Automaticamente via Arquivo"},
      {10, toRetornoBaixadoInstAgencia, u"10-Baixado conforme instruções da Agência"},
      {11, toRetornoTituloEmSer, u"11-Em Ser - Arquivo de Títulos pendentes"},
      {12, toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
      {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
      {14, toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
      {15, toRetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"},
      {16, toRetornoTituloPagoEmCheque, u"16-Titulo Pago em Cheque - Vinculado"},
      {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após baixa ou Título não registrado"},
      {18, toRetornoAcertoDepositaria, u"18-Acerto de Depositária"},
      {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"},
      {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirmação Recebimento Instrução Sustação de Protesto"},
      {21, toRetornoAcertoControleParticipante, u"21-Acerto do Controle do Participante"},
      {22, toRetornoTituloPagamentoCancelado, u"22-Titulo com Pagamento Cancelado"},
      {23, toRetornoEncaminhadoACartorio, u"23-Entrada do Título em Cartório"},
      {24, toRetornoEntradaRejeitaCEPIrregular, u"24-Entrada rejeitada por CEP Irregular"},
      {27, toRetornoBaixaRejeitada, u"27-Baixa Rejeitada"},
      {28, toRetornoDebitoTarifas, u"28-Débito de tarifas/custas"},
      {29, toRetornoOcorrenciasDoSacado, u"29-Ocorrências do Sacado"},
      {30, toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Outros Dados Rejeitados"},
      {32, toRetornoComandoRecusado, u"32-Instrução Rejeitada"},
      {33, toRetornoRecebimentoInstrucaoAlterarDados, u"33-Confirmação Pedido Alteração Outros Dados"},
      {34, toRetornoRetiradoDeCartorio, u"34-Retirado de Cartório e Manutenção Carteira"},
      {35, toRetornoDesagendamentoDebitoAutomatico, u"35-Desagendamento do débito automático"},
  };
  int conhecidos = 0;
  for (const Linha& l : linhas) {
    SCOPED_TRACE(l.codigo);
    EXPECT_EQ(Bic().CodOcorrenciaToTipo(l.codigo), l.tipo);
    EXPECT_EQ(Bic().TipoOcorrenciaToCod(l.tipo), IntToStrZero(l.codigo, 2));
    EXPECT_EQ(Bic().TipoOcorrenciaToDescricao(l.tipo), l.descricao);
  }
  for (int codigo = 0; codigo <= 100; ++codigo)
    if (Bic().CodOcorrenciaToTipo(codigo) != toRetornoOutrasOcorrencias) ++conhecidos;
  EXPECT_EQ(conhecidos, 28);  // the rows above and 99
  EXPECT_EQ(Bic().CodOcorrenciaToTipo(99), toRetornoRegistroRecusado);
  EXPECT_EQ(Bic().TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), u"01");
  EXPECT_EQ(Bic().TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), u"");

  // The layout's table of 109-110 (no manual of the bank is kept), a code read back as its first
  // kind.
  const std::pair<int, TZuvoTipoOcorrencia> remessa[] = {
      {1, toRemessaRegistrar},     {2, toRemessaBaixar},
      {4, toRemessaConcederAbatimento}, {5, toRemessaCancelarAbatimento},
      {6, toRemessaAlterarVencimento}, {8, toRemessaAlterarNumeroControle},
      {9, toRemessaProtestar},     {18, toRemessaCancelarInstrucaoProtestoBaixa},
      {19, toRemessaCancelarInstrucaoProtesto}, {31, toRemessaOutrasOcorrencias},
  };
  for (const auto& [codigo, tipo] : remessa) {
    EXPECT_EQ(Bic().CodOcorrenciaToTipoRemessa(codigo), tipo) << codigo;
    EXPECT_EQ(Bic().TipoOcorrenciaToCodRemessa(tipo), IntToStrZero(codigo, 2)) << codigo;
  }
  // The kinds of the component that name the same instructions.
  EXPECT_EQ(Bic().TipoOcorrenciaToCodRemessa(toRemessaSustarProtestoBaixarTitulo), u"18");
  EXPECT_EQ(Bic().TipoOcorrenciaToCodRemessa(toRemessaSustarProtestoManterCarteira), u"19");
  EXPECT_EQ(Bic().TipoOcorrenciaToCodRemessa(toRemessaAlterarOutrosDados), u"31");
  EXPECT_EQ(Bic().CodOcorrenciaToTipoRemessa(7), toRemessaRegistrar);
  // An instruction the bank has no code for is refused, where it went as a new registration.
  EXPECT_TRUE(Erro([&] { Bic().TipoOcorrenciaToCodRemessa(toRemessaAlterarControleParticipante); })
                  .starts_with(u"O Bradesco não recebe a instrução toRemessaAlterarControleParticipante no arquivo de "
                               u"remessa CNAB 400"));
}

// Agency, modality and beneficiary code reach the barcode and the printed nosso número but not the
// remittance: agency "12A4" gave barcode agency 0124, printed "12A4-5", and the file was written.
// Every call refuses a blank, lettered or long one now.
class DadosDoCedenteBic : public teste::RecusaDoDado {};

TEST_F(DadosDoCedenteBic, BlankLetteredOrLongBeneficiaryDataAreRefusedEverywhere) {
  using B = Host::Beneficiario;
  teste::Dados bom = teste::DadosBase();
  bom.cedente.Modalidade = "012";
  bom.cedente.CodigoCedente = "345";
  bom.titulo.Carteira = "09";
  EsperaRecusas(TZuvoTipoCobranca::cobBicBanco, bom,
                {{"agency with a letter", &B::Agencia, "12A4", u"Agência"},
                 {"account with a letter", &B::Conta, "12A45", u"Conta"},
                 {"modality blank", &B::Modalidade, "", u"Modalidade"},
                 {"modality with a letter", &B::Modalidade, "0A2", u"Modalidade"},
                 {"code blank", &B::CodigoCedente, "", u"Código do cedente"},
                 {"code with a letter", &B::CodigoCedente, "3A5", u"Código do cedente"},
                 {"code of four digits", &B::CodigoCedente, "3456", u"Código do cedente"}});
}

}  // namespace
}  // namespace tavro::teste_bic
