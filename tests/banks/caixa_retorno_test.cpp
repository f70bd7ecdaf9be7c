// Caixa return readers of both families: files typed column by column from the bank's record
// tables, a distinct value in every field, read into titles; refusals and the optional records.

#include "banks/caixa_ambiente.h"

namespace tavro::teste_caixa {
namespace {

using enum TZuvoTipoOcorrencia;
using enum TZuvoPessoa;

// --- CNAB 240 -------------------------------------------------------------------------------------

std::u16string Cabecalho240(const char16_t* versao = u"050", const char16_t* conta = u"123456") {
  return Linha(240).Em(1, u"10400000").Em(18, u"2").Em(19, u"11222333000181").Em(53, u"01234").Em(58, u"0")
      .Em(59, conta).Em(73, u"EMPRESA TESTE LTDA").Em(143, u"2").Em(144, u"20032024").Em(158, u"000042")
      .Em(164, versao);
}

std::u16string Lote240(const char16_t* tipo = u"2", const char16_t* documento = u"011222333000181") {
  return Linha(240).Em(1, u"10400011R01").Em(18, tipo).Em(19, documento).Em(192, u"20032024")
      .Em(200, u"21032024");
}

Linha SegmentoT(const char16_t* seq, const char16_t* codigo, const char16_t* modalidade,
                const char16_t* nossoNumero) {
  return Linha(240).Em(1, u"10400013").Em(9, seq).Em(14, u"T").Em(16, codigo).Em(40, modalidade)
      .Em(42, nossoNumero);
}

class CaixaRetorno240 : public AmbienteCaixa {
 protected:
  CaixaRetorno240() { boleto.SetNomeArqRetorno(u"ret.txt"); }

  void Ler(std::initializer_list<std::u16string> linhas) {
    TStringList l;
    for (const std::u16string& s : linhas) l.Add(s);
    boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
    Caixa().LerRetorno240(l);
  }
  TZuvoTitulo& T(int i) { return boleto.ListadeBoletos()[i]; }
};

TEST_F(CaixaRetorno240, EveryFieldOfTheSegments) {
  boleto.SetDataArquivo(EncodeDate(2000, 1, 1));
  Ler({Cabecalho240(), Lote240(),
       Linha(240).Em(1, u"10400013").Em(9, u"00001T").Em(16, u"06").Em(40, u"24").Em(42, u"000000000000042")
           .Em(59, u"DOC-0000001").Em(70, u"XXXX").Em(74, u"10042024").Em(82, u"000000000123456").Em(97, u"237")
           .Em(100, u"12345").Em(106, u"  SEU-1").Em(133, u"1").Em(134, u"000012345678909")
           .Em(149, u"MARIA DA SILVA").Em(199, u"000000000000275").Em(214, u"03").Em(216, u"02"),
       Linha(240).Em(1, u"10400013").Em(9, u"00002U").Em(16, u"06").Em(18, u"000000000000101")
           .Em(33, u"000000000000202").Em(48, u"000000000000303").Em(63, u"000000000000404")
           .Em(78, u"000000000123000").Em(93, u"000000000122900").Em(108, u"000000000000505")
           .Em(123, u"000000000000606").Em(138, u"12042024").Em(146, u"13042024"),
       Linha(240).Em(1, u"10400013").Em(9, u"00003T").Em(16, u"03").Em(40, u"11").Em(42, u"000000000000043")
           .Em(97, u"000").Em(133, u"2").Em(214, u"08"),
       Linha(240).Em(1, u"10400013").Em(9, u"00004W").Em(16, u"03").Em(29, u"48"),
       Linha(240).Em(1, u"10400015"), Linha(240).Em(1, u"10499999")});

  EXPECT_EQ(boleto.NumeroArquivo(), 42);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(boleto.DataCreditoLanc(), EncodeDate(2024, 3, 21));
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);

  TZuvoTitulo& pago = T(0);
  EXPECT_EQ(pago.SeuNumero(), u"SEU-1");
  EXPECT_EQ(pago.NumeroDocumento(), u"DOC-0000001");
  EXPECT_EQ(pago.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
  EXPECT_EQ(pago.OcorrenciaOriginal().Descricao(), u"06-Liquidação");
  EXPECT_EQ(pago.Sacado().Pessoa(), pFisica);
  EXPECT_EQ(pago.Sacado().CNPJCPF(), u"000012345678909");
  EXPECT_EQ(pago.Sacado().NomeSacado(), PadRight(u"MARIA DA SILVA", 40));
  EXPECT_EQ(pago.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(pago.ValorDocumento(), Currency::FromCents(123456));
  EXPECT_EQ(pago.ValorDespesaCobranca(), Currency::FromCents(275));
  EXPECT_EQ(pago.NossoNumero(), u"000000000000042");
  EXPECT_EQ(pago.Carteira(), u"SR");
  EXPECT_EQ(pago.CodigoLiquidacao(), u"03");
  EXPECT_EQ(pago.CodigoLiquidacaoDescricao(), u"Agências CAIXA");
  EXPECT_EQ(pago.Liquidacao().FormaPagto(), u"Cheque");
  EXPECT_EQ(pago.Liquidacao().Banco(), 237);
  EXPECT_EQ(pago.Liquidacao().Agencia(), u"12345");
  EXPECT_EQ(pago.Liquidacao().Origem(), u"");
  // A settlement carries no motive.
  EXPECT_EQ(pago.MotivoRejeicaoComando().Count(), 0);
  EXPECT_EQ(pago.ValorMoraJuros(), Currency::FromCents(101));
  EXPECT_EQ(pago.ValorDesconto(), Currency::FromCents(202));
  EXPECT_EQ(pago.ValorAbatimento(), Currency::FromCents(303));
  EXPECT_EQ(pago.ValorIOF(), Currency::FromCents(404));
  // What the payer paid, both; 93-107 (1229,00) is the net amount credited.
  EXPECT_EQ(pago.ValorPago(), Currency::FromCents(123000));
  EXPECT_EQ(pago.ValorRecebido(), Currency::FromCents(123000));
  EXPECT_EQ(pago.ValorOutrasDespesas(), Currency::FromCents(505));
  EXPECT_EQ(pago.ValorOutrosCreditos(), Currency::FromCents(606));
  EXPECT_EQ(pago.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(pago.DataCredito(), EncodeDate(2024, 4, 13));

  TZuvoTitulo& recusado = T(1);
  EXPECT_EQ(recusado.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
  EXPECT_EQ(recusado.Carteira(), u"RG");
  EXPECT_EQ(recusado.Sacado().Pessoa(), pJuridica);
  // Bank 000 is the bank itself. The segment W adds its motive to the segment T's.
  EXPECT_EQ(recusado.Liquidacao().Banco(), 104);
  EXPECT_EQ(recusado.MotivoRejeicaoComando().Text(), u"8\r\n48\r\n");
  EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando().Text(), u"08-Nosso Número Inválido\r\n48-CEP Inválido\r\n");
  // Without a segment U the amounts of that segment stay 0.
  EXPECT_EQ(recusado.ValorPago(), Currency());
  EXPECT_EQ(recusado.DataCredito(), 0);
}

TEST_F(CaixaRetorno240, FieldsOfOddValues) {
  Ler({Cabecalho240(), Lote240(),
       // U and W before any T have no title to fill.
       Linha(240).Em(1, u"10400013").Em(9, u"00001U").Em(78, u"000000000099999"),
       Linha(240).Em(1, u"10400013").Em(9, u"00002W").Em(16, u"03").Em(29, u"48"),
       SegmentoT(u"00003", u"17", u"00", u"000000000000001").Em(97, u"   ").Em(133, u"0").Em(214, u"02")
           .Em(216, u"01"),
       SegmentoT(u"00004", u"99", u"14", u"000000000000002").Em(133, u"X").Em(74, u"00000000"),
       SegmentoT(u"00005", u"02", u"21", u"000000000000003").Em(133, u"3").Em(214, u"00"),
       // An optional record that is blank or not a number never stops the file.
       Linha(240).Em(1, u"10400013").Em(9, u"00006W").Em(16, u"02"),
       Linha(240).Em(1, u"10400013").Em(9, u"00007W").Em(16, u"02").Em(29, u"AB"),
       // The last detail is read with no trailer after it.
       SegmentoT(u"00008", u"06", u"24", u"000000000000004")});
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 4);

  // Code 17, a settlement the bank's manual lists with 06 and 09, is described in FEBRABAN's words.
  EXPECT_EQ(T(0).OcorrenciaOriginal().Tipo(), toRetornoLiquidadoAposBaixaOuNaoRegistro);
  EXPECT_EQ(T(0).OcorrenciaOriginal().CodigoBanco(), u"17");
  EXPECT_EQ(T(0).OcorrenciaOriginal().Descricao(), u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado");
  EXPECT_EQ(T(0).CodigoLiquidacao(), u"02");
  EXPECT_EQ(T(0).CodigoLiquidacaoDescricao(), u"Casa Lotérica");
  EXPECT_EQ(T(0).Liquidacao().FormaPagto(), u"Dinheiro");
  EXPECT_EQ(T(0).Liquidacao().Banco(), -1);
  EXPECT_EQ(T(0).Carteira(), u"");
  EXPECT_EQ(T(0).Sacado().Pessoa(), pOutras);
  EXPECT_EQ(T(0).ValorPago(), Currency());
  EXPECT_EQ(T(0).MotivoRejeicaoComando().Count(), 0);

  // An unknown code keeps its own code.
  EXPECT_EQ(T(1).OcorrenciaOriginal().Tipo(), toRetornoOutrasOcorrencias);
  EXPECT_EQ(T(1).OcorrenciaOriginal().CodigoBanco(), u"99");
  EXPECT_EQ(T(1).OcorrenciaOriginal().Descricao(), u"99-Outras Ocorrências");
  EXPECT_EQ(T(1).Sacado().Pessoa(), pOutras);
  EXPECT_EQ(T(1).Vencimento(), 0);

  // A payer kind of another digit leaves the new title's kind; no reason 00 is added.
  EXPECT_EQ(T(2).Sacado().Pessoa(), pFisica);
  EXPECT_EQ(T(2).Carteira(), u"SR");
  EXPECT_EQ(T(2).MotivoRejeicaoComando().Text(), u"00\r\nAB\r\n");
  EXPECT_EQ(T(2).DescricaoMotivoRejeicaoComando().Text(),
            u"00 - Outros Motivos\r\nAB-Cod Desconto Obrigatório p/ Cód Mov = 7\r\n");

  EXPECT_EQ(T(3).OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
  EXPECT_EQ(T(3).NossoNumero(), u"000000000000004");
}

// C047: up to five reasons at 214-223, in numbers or in letters, each with the manual's words; a
// blank or "00" is no reason. Settlements carry the channel there instead, not reasons.
TEST_F(CaixaRetorno240, ReasonsOfARefusalInNumbersAndLetters) {
  Ler({Cabecalho240(), Lote240(),
       SegmentoT(u"00001", u"03", u"14", u"000000000000001").Em(214, u"AF08  00VB"),
       SegmentoT(u"00002", u"26", u"14", u"000000000000002").Em(214, u"60QQ"),
       SegmentoT(u"00003", u"02", u"14", u"000000000000003").Em(214, u"A4"),
       SegmentoT(u"00004", u"06", u"14", u"000000000000004").Em(214, u"0302")});
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 4);
  EXPECT_EQ(T(0).MotivoRejeicaoComando().Text(), u"AF\r\n8\r\nVB\r\n");
  EXPECT_EQ(T(0).DescricaoMotivoRejeicaoComando().Text(),
            u"AF-Título não está com situação “Em Aberto”\r\n08-Nosso Número Inválido\r\nVB-Registro Duplicado\r\n");
  // A letter code the manual does not list keeps its code, without words.
  EXPECT_EQ(T(1).MotivoRejeicaoComando().Text(), u"60\r\nQQ\r\n");
  EXPECT_EQ(T(1).DescricaoMotivoRejeicaoComando().Text(), u"60-Movimento para Título Não Cadastrado\r\n\r\n");
  // An entry confirmed tells a payer of the DDA.
  EXPECT_EQ(T(2).MotivoRejeicaoComando().Text(), u"A4\r\n");
  EXPECT_EQ(T(2).DescricaoMotivoRejeicaoComando().Text(), u"A4-Pagador DDA\r\n");
  EXPECT_EQ(T(3).MotivoRejeicaoComando().Count(), 0);
  EXPECT_EQ(T(3).CodigoLiquidacaoDescricao(), u"Agências CAIXA");
}

// The file header carries the beneficiary code, never the account: six digits at 59-64, or seven
// at 59-65 in the files of layout 107 (the codes of seven digits, as the remittance writes them)
// and 047.
TEST_F(CaixaRetorno240, BeneficiaryCodeOfTheHeaderByLayoutVersion) {
  boleto.SetLeCedenteRetorno(true);
  TZuvoCedente& c = Cedente();
  const std::u16string conta = c.Conta() + u"-" + c.ContaDigito();
  Ler({Cabecalho240(u"047", u"0123456"), Lote240(u"1")});
  EXPECT_EQ(c.NomeCedente(), u"EMPRESA TESTE LTDA");
  EXPECT_EQ(c.Agencia(), u"01234");
  EXPECT_EQ(c.AgenciaDigito(), u"0");
  EXPECT_EQ(c.CodigoCedente(), u"0123456");
  EXPECT_EQ(c.Conta() + u"-" + c.ContaDigito(), conta);
  // The batch header tells the person kind; the document was checked as a CNPJ, the kind of the
  // file header.
  EXPECT_EQ(c.TipoInscricao(), pFisica);
  EXPECT_EQ(c.CNPJCPF(), u"11.222.333/0001-81");

  Ler({Cabecalho240(u"107", u"1100123"), Lote240()});
  EXPECT_EQ(c.CodigoCedente(), u"1100123");
  EXPECT_EQ(c.TipoInscricao(), pJuridica);
  // A code of six digits is followed by the remittance's zero at 65.
  Ler({Cabecalho240(u"050", u"1234560"), Lote240()});
  EXPECT_EQ(c.CodigoCedente(), u"123456");
  EXPECT_EQ(c.Conta() + u"-" + c.ContaDigito(), conta);
  EXPECT_EQ(c.CNPJCPF(), u"11.222.333/0001-81");
}

TEST_F(CaixaRetorno240, RefusedFilesLeaveTheBeneficiaryAsItWas) {
  EXPECT_EQ(Falha([&] { Ler({Linha(240).Em(1, u"23700000"), Lote240()}); }),
            u"ret.txtnão é um arquivo de retorno do Caixa Economica Federal");

  // Version 050 reads the account from 59-63: here 012345, not the beneficiary's code.
  EXPECT_EQ(Falha([&] { Ler({Cabecalho240(u"050", u"0123456"), Lote240()}); }),
            u"Agencia: 01234 \\ Conta: 012345 do arquivo não correspondem aos dados do Cedente!");
  EXPECT_NO_THROW(Ler({Cabecalho240(u"047", u"0123456"), Lote240()}));

  // A file of a person with another document: the beneficiary keeps its kind.
  Titulo(u"RG", u"1");
  const std::u16string cpf = Linha(240).Em(1, u"10400000").Em(18, u"1").Em(53, u"01234").Em(59, u"123456");
  EXPECT_EQ(Falha([&] { Ler({cpf, Lote240(u"1", u"000011144477735")}); }),
            u"CNPJ\\CPF: 11144477735 do arquivo não corresponde aos dados do Cedente!");
  EXPECT_EQ(Cedente().TipoInscricao(), pJuridica);
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
}

TEST_F(CaixaRetorno240, AModalityWithoutAWalletStopsBeforeTheTitle) {
  EXPECT_EQ(Falha([&] {
              Ler({Cabecalho240(), Lote240(), SegmentoT(u"00001", u"06", u"14", u"000000000000001"),
                   SegmentoT(u"00002", u"06", u"12", u"000000000000002"),
                   SegmentoT(u"00003", u"06", u"24", u"000000000000003")});
            }),
            u"Código de Modalidade Inválido para Carteira \"RG\" ou \"SR\"");
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
  EXPECT_EQ(T(0).NossoNumero(), u"000000000000001");
}

// --- CNAB 400 -------------------------------------------------------------------------------------

std::u16string Cabecalho400(const char16_t* banco = u"104", const char16_t* codigo = u"123456") {
  return Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, u"1234").Em(31, codigo).Em(47, u"EMPRESA TESTE LTDA")
      .Em(77, banco).Em(80, u"C ECON FEDERAL").Em(95, u"200324").Em(390, u"00042").Em(395, u"000001");
}

class CaixaRetorno400 : public AmbienteCaixa {
 protected:
  CaixaRetorno400() { boleto.SetNomeArqRetorno(u"ret400.txt"); }

  void Ler(std::initializer_list<std::u16string> linhas) {
    TStringList l;
    for (const std::u16string& s : linhas) l.Add(s);
    boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
    Caixa().LerRetorno400(l);
  }
  TZuvoTitulo& T(int i) { return boleto.ListadeBoletos()[i]; }
};

TEST_F(CaixaRetorno400, EveryFieldOfTheDetail) {
  boleto.Banco().SetTamanhoMaximoNossoNum(10);
  Ler({Cabecalho400(),
       Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(18, u"1234123456").Em(32, u"SEU-1").Em(57, u"24")
           .Em(59, u"000000000000042").Em(109, u"21").Em(111, u"120424").Em(117, u"DOC-000001")
           .Em(147, u"100424").Em(153, u"0000000123456").Em(176, u"0000000000275").Em(215, u"0000000000404")
           .Em(228, u"0000000000303").Em(241, u"0000000000202").Em(254, u"0000000123000")
           .Em(267, u"0000000000101").Em(280, u"0000000000606").Em(294, u"130424").Em(395, u"000002"),
       Linha(400).Em(1, u"2").Em(109, u"21").Em(395, u"000003"),
       // "Código rejeição informado nas pos 80 a 82".
       Linha(400).Em(1, u"702").Em(57, u"14").Em(59, u"000000000000043").Em(80, u"025").Em(109, u"99")
           .Em(111, u"000000").Em(147, u"110424").Em(395, u"000004"),
       Linha(400).Em(1, u"9").Em(395, u"000005"),
       // Read to the last detail, trailer or not.
       Linha(400).Em(1, u"1").Em(57, u"00").Em(59, u"000000000000044").Em(80, u"25").Em(109, u"01")});

  EXPECT_EQ(boleto.NumeroArquivo(), 42);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2024, 3, 20));
  // These files carry 15 digits, whatever maximum the host gave.
  EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 15);
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 3);

  TZuvoTitulo& pago = T(0);
  EXPECT_EQ(pago.SeuNumero(), PadRight(u"SEU-1", 25));
  EXPECT_EQ(pago.NumeroDocumento(), u"DOC-000001");
  EXPECT_EQ(pago.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
  EXPECT_EQ(pago.OcorrenciaOriginal().Descricao(), u"21-Liquidação");
  EXPECT_EQ(pago.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(pago.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(pago.DataCredito(), EncodeDate(2024, 4, 13));
  EXPECT_EQ(pago.ValorDocumento(), Currency::FromCents(123456));
  EXPECT_EQ(pago.ValorDespesaCobranca(), Currency::FromCents(275));
  EXPECT_EQ(pago.ValorIOF(), Currency::FromCents(404));
  EXPECT_EQ(pago.ValorAbatimento(), Currency::FromCents(303));
  EXPECT_EQ(pago.ValorDesconto(), Currency::FromCents(202));
  EXPECT_EQ(pago.ValorRecebido(), Currency::FromCents(123000));
  EXPECT_EQ(pago.ValorMoraJuros(), Currency::FromCents(101));
  EXPECT_EQ(pago.ValorOutrosCreditos(), Currency::FromCents(606));
  EXPECT_EQ(pago.Carteira(), u"SR");
  EXPECT_EQ(pago.NossoNumero(), u"000000000000042");
  EXPECT_EQ(pago.MotivoRejeicaoComando().Count(), 0);

  TZuvoTitulo& recusado = T(1);
  EXPECT_EQ(recusado.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
  EXPECT_EQ(recusado.Carteira(), u"RG");
  EXPECT_EQ(recusado.DataOcorrencia(), 0);
  EXPECT_EQ(recusado.MotivoRejeicaoComando().Text(), u"25\r\n");
  EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando().Text(), u"Dígito do Nosso Número não confere\r\n");

  // The motive belongs to rejections only; a modality 00 leaves the wallet empty.
  EXPECT_EQ(T(2).OcorrenciaOriginal().Tipo(), toRetornoRegistroConfirmado);
  EXPECT_EQ(T(2).Carteira(), u"");
  EXPECT_EQ(T(2).MotivoRejeicaoComando().Count(), 0);
}

// A date the bank's columns hold damaged fails the read naming those columns of the line, for
// dates of two-digit and of four-digit years alike.
TEST_F(CaixaRetorno400, ADamagedDateNamesItsColumns) {
  auto detalhe = [] {
    return Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(18, u"1234123456").Em(57, u"24")
        .Em(59, u"000000000000042").Em(109, u"21").Em(147, u"100424").Em(153, u"0000000123456")
        .Em(395, u"000002");
  };
  EXPECT_NE(Falha([&] { Ler({Cabecalho400(), detalhe().Em(294, u"  1204"), Linha(400).Em(1, u"9")}); })
                .find(u"osições 294 a 299"),
            std::u16string::npos);
  EXPECT_NE(Falha([&] { Ler({Cabecalho400(), detalhe().Em(147, u"1O0424"), Linha(400).Em(1, u"9")}); })
                .find(u"osições 147 a 152"),
            std::u16string::npos);
}

TEST_F(CaixaRetorno240, ADamagedDueDateNamesItsColumns) {
  EXPECT_NE(Falha([&] {
              Ler({Cabecalho240(), Lote240(),
                   SegmentoT(u"00001", u"06", u"14", u"000000000000042").Em(74, u"10O42024"),
                   Linha(240).Em(1, u"10499999")});
            }).find(u"osições 74 a 81"),
            std::u16string::npos);
}

TEST_F(CaixaRetorno400, BeneficiaryOfTheHeader) {
  EXPECT_EQ(Falha([&] { Ler({Cabecalho400(u"341")}); }),
            u"ret400.txtnão é um arquivo de retorno do Caixa Economica Federal");
  EXPECT_EQ(Falha([&] { Ler({Cabecalho400(u"104", u"654321")}); }),
            u"Agencia: 1234 \\ Conta: 654321 do arquivo não correspondem aos dados do Cedente!");

  boleto.SetLeCedenteRetorno(true);
  Ler({Cabecalho400(u"104", u"654321")});
  EXPECT_EQ(Cedente().NomeCedente(), u"EMPRESA TESTE LTDA");
  EXPECT_EQ(Cedente().Agencia(), u"01234");
  EXPECT_EQ(Cedente().CodigoCedente(), u"654321");
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 0);
}

}  // namespace
}  // namespace tavro::teste_caixa
