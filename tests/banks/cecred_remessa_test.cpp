// Banco Cecred remittance files of both families written by BOL_GerarRemessa, every record
// compared whole with the bank's table typed row by row; then the rules behind single fields.

#include "banks/cecred_cenario.h"

namespace tavro::teste_cecred {
namespace {

using enum TZuvoTipoOcorrencia;

// --- CNAB 240 ---------------------------------------------------------------------------------

TEST_F(ExportsCecred, Cnab240TwoTitlesTheFirstWithAFine) {
  ASSERT_EQ(teste::NovoTituloDireto(Base()), u"OK");
  ASSERT_EQ(teste::NovoTituloDireto(Simples240()), u"OK");
  const auto l = Gerar("CNAB240");
  ASSERT_EQ(l.size(), 9u);

  Registro arquivo;
  arquivo(1, 3, u"085")(4, 7, u"0000")(8, 8, u"0").Brancos(9, 17)(18, 18, u"2")(19, 32, u"11222333000181")
      .A(33, 52, u"123456")(53, 57, u"00101")(58, 58, u"5")(59, 70, u"000000012345")(71, 71, u"6")
      (72, 72, u"0").A(73, 102, u"EMPRESA TESTE LTDA").A(103, 132, u"CEDRED").Brancos(133, 142)(143, 143, u"1")
      (144, 151, u"15032024")(152, 157, u"102030")(158, 163, u"000007")(164, 166, u"087")(167, 171, u"00000")
      .Brancos(172, 191).Brancos(192, 211).Brancos(212, 240);
  EXPECT_EQ(l[0], arquivo.Texto());

  Registro lote;
  lote(1, 3, u"085")(4, 7, u"0001")(8, 8, u"1")(9, 9, u"R")(10, 11, u"01").Brancos(12, 13)(14, 16, u"045")
      .Brancos(17, 17)(18, 18, u"2")(19, 33, u"011222333000181").A(34, 53, u"123456")(54, 58, u"00101")
      (59, 59, u"5")(60, 71, u"000000012345")(72, 72, u"6")(73, 73, u"0").A(74, 103, u"Empresa Teste Ltda")
      .Brancos(104, 143).Brancos(144, 183)(184, 191, u"00000007")(192, 199, u"15032024")(200, 207, u"00000000")
      .Brancos(208, 240);
  EXPECT_EQ(l[1], lote.Texto());

  Registro p;
  p(1, 3, u"085")(4, 7, u"0001")(8, 8, u"3")(9, 13, u"00001")(14, 14, u"P").Brancos(15, 15)(16, 17, u"01")
      (18, 22, u"00101")(23, 23, u"5")(24, 35, u"000000012345")(36, 36, u"6").Brancos(37, 37)
      .A(38, 57, u"00123456000000123")(58, 58, u"1")(59, 59, u"1")(60, 60, u"1")(61, 62, u"22")
      .A(63, 77, u"NF-1001")(78, 85, u"10042024")(86, 100, u"000000000123456")(101, 106, u"00000 ")
      (107, 108, u"02")(109, 109, u"A")(110, 117, u"01032024")(118, 118, u"1")(119, 126, u"11042024")
      // The discount the host gave, though no kind of it: code 1.
      (127, 141, u"000000000000041")(142, 142, u"1")(143, 150, u"05042024")(151, 165, u"000000000001000")
      .Zeros(166, 180)(181, 195, u"000000000000500").Brancos(196, 220)(221, 221, u"3")(222, 223, u"00")
      (224, 224, u"2").Brancos(225, 227)(228, 229, u"09").Zeros(230, 239).Brancos(240, 240);
  EXPECT_EQ(l[2], p.Texto());

  Registro q;
  q(1, 3, u"085")(4, 7, u"0001")(8, 8, u"3")(9, 13, u"00002")(14, 14, u"Q").Brancos(15, 15)(16, 17, u"01")
      (18, 18, u"1")(19, 33, u"000012345678909").A(34, 73, u"Joao da Silva").A(74, 113, u"Rua das Flores 100")
      .A(114, 128, u"Centro")(129, 136, u"89010100").A(137, 151, u"Blumenau")(152, 153, u"SC")(154, 154, u"0")
      .Zeros(155, 169).Brancos(170, 209)(210, 212, u"000").Brancos(213, 232).Brancos(233, 240);
  EXPECT_EQ(l[3], q.Texto());

  // Fine code "2", a percentage: the title's fine is 2 % (its code and MultaValorFixo say so alike).
  Registro r;
  r(1, 3, u"085")(4, 7, u"0001")(8, 8, u"3")(9, 13, u"00003")(14, 14, u"R").Brancos(15, 15)(16, 17, u"01")
      (18, 18, u"0").Zeros(19, 26).Zeros(27, 41)(42, 42, u"0").Zeros(43, 50).Zeros(51, 65)(66, 66, u"2")
      // The fine from its own date.
      (67, 74, u"12042024")(75, 89, u"000000000000200").Brancos(90, 99)
      // C037: messages 3 and 4 carry the title's first two lines.
      .A(100, 139, u"Nao receber apos 30 dias").A(140, 179, u"Segunda linha")
      .Brancos(180, 199).Zeros(200, 207).Zeros(208, 210).Zeros(211, 215).Brancos(216, 216).Zeros(217, 228)
      .Brancos(229, 229).Brancos(230, 230)(231, 231, u"0").Brancos(232, 240);
  EXPECT_EQ(l[4], r.Texto());

  // The second title has no fine: no segment R and no gap in the numbering.
  Registro p2;
  p2(1, 3, u"085")(4, 7, u"0001")(8, 8, u"3")(9, 13, u"00004")(14, 14, u"P").Brancos(15, 15)(16, 17, u"01")
      (18, 22, u"00101")(23, 23, u"5")(24, 35, u"000000012345")(36, 36, u"6").Brancos(37, 37)
      .A(38, 57, u"00123456000000124")(58, 58, u"1")(59, 59, u"1")(60, 60, u"1")(61, 62, u"22")
      .A(63, 77, u"NF-1002")(78, 85, u"10042024")(86, 100, u"000000000010000")(101, 106, u"00000 ")
      (107, 108, u"04")(109, 109, u"N")(110, 117, u"01032024")(118, 118, u"3")(119, 126, u"00000000")
      .Zeros(127, 141)(142, 142, u"0")(143, 150, u"00000000").Zeros(151, 165).Zeros(166, 180).Zeros(181, 195)
      .Brancos(196, 220)(221, 221, u"3")(222, 223, u"00")(224, 224, u"2").Brancos(225, 227)(228, 229, u"09")
      .Zeros(230, 239).Brancos(240, 240);
  EXPECT_EQ(l[5], p2.Texto());
  EXPECT_EQ(l[6].substr(8, 5), u"00005");
  EXPECT_EQ(l[6].substr(13, 1), u"Q");

  Registro trailerLote;
  trailerLote(1, 3, u"085")(4, 7, u"0001")(8, 8, u"5").Brancos(9, 17)(18, 23, u"000007")(24, 29, u"000002")
      (30, 46, u"00000000000133456").Zeros(47, 52).Zeros(53, 69).Zeros(70, 75).Zeros(76, 92).Zeros(93, 98)
      .Zeros(99, 115).Brancos(116, 123).Brancos(124, 240);
  EXPECT_EQ(l[7], trailerLote.Texto());

  Registro trailerArquivo;
  trailerArquivo(1, 3, u"085")(4, 7, u"9999")(8, 8, u"9").Brancos(9, 17)(18, 23, u"000001")(24, 29, u"000009")
      .Zeros(30, 35).Brancos(36, 240);
  EXPECT_EQ(l[8], trailerArquivo.Texto());

  // The bank's code of the kind is the record's: the title keeps "DM", so written again it goes as
  // "02" once more.
  EXPECT_EQ(Titulo(0).EspecieDoc(), u"DM");
  const auto deNovo = Gerar("CNAB240");
  EXPECT_EQ(deNovo[2].substr(106, 2), u"02");
  // The second file's totals hold only its own titles.
  EXPECT_EQ(deNovo[7].substr(17, 29), u"000007000002" u"00000000000133456");
}

TEST_F(ExportsCecred, Cnab240FieldRules) {
  using enum TZuvoCodigoNegativacao;
  ASSERT_EQ(teste::NovoTituloDireto(Base()), u"OK");
  TZuvoTitulo& t = Titulo(0);
  // Interest without a date runs from the day after the due date.
  t.SetDataMoraJuros(0);
  t.SetCodigoMulta(TZuvoCodigoMulta::cmPercentual);
  t.SetCodigoNegativacao(cnNegativar);
  t.SetDataNegativacao(t.Vencimento() + 15);
  t.SetDiasDeNegativacao(15);
  t.SetCaracTitulo(TZuvoCaracTitulo::tcDescontada);
  auto l = Gerar("CNAB240");
  ASSERT_EQ(l.size(), 7u);
  EXPECT_EQ(l[2].substr(57, 1), u"4");
  EXPECT_EQ(l[2].substr(117, 24), u"1" u"11042024" u"000000000000041");
  EXPECT_EQ(l[2].substr(220, 3), u"215");
  // Fine as a percentage: 2% with two decimals; the date is the (empty) interest date.
  EXPECT_EQ(l[4].substr(65, 24), u"2" u"12042024" u"000000000000200");

  // A protest date on the due date asks for no protest at all: refused before any record.
  t.SetCodigoNegativacao(cnProtestarCorrido);
  t.SetDataProtesto(t.Vencimento());
  EXPECT_EQ(GerarRemessa(7),
            u"Data de protesto (pDataProtesto) 10/04/2024 não é posterior ao vencimento (pVencimento) 10/04/2024");
  t.SetDataProtesto(0);
  t.SetCodigoNegativacao(cnNegativar);

  // The fine's code cmValorFixo makes it an amount: R$ 2,00 on 150.00, code 1.
  t.SetValorDocumento(Currency::FromCents(15000));
  t.SetCodigoMulta(TZuvoCodigoMulta::cmValorFixo);
  EXPECT_TRUE(t.MultaValorFixo());
  l = Gerar("CNAB240");
  EXPECT_EQ(l[4].substr(65, 1), u"1");
  EXPECT_EQ(l[4].substr(74, 15), u"000000000000200");

  // Movement codes from the title's occurrence: C004, where 41 is "Cancelar instrução automática de
  // protesto" and 11 "Sustar Protesto e Manter em Carteira".
  const std::pair<TZuvoTipoOcorrencia, const char16_t*> movimentos[] = {
      {toRemessaBaixar, u"02"}, {toRemessaConcederAbatimento, u"04"}, {toRemessaCancelarAbatimento, u"05"},
      {toRemessaAlterarVencimento, u"06"}, {toRemessaConcederDesconto, u"07"}, {toRemessaCancelarDesconto, u"08"},
      {toRemessaCancelarInstrucaoProtestoBaixa, u"10"}, {toRemessaSustarProtestoManterCarteira, u"11"},
      {toRemessaAlterarNomeEnderecoSacado, u"31"}, {toRemessaCancelarInstrucaoProtesto, u"41"},
      {toRemessaNaoProtestar, u"41"}, {toRemessaAlterarDadosEmissaoBloqueto, u"90"},
      {toRemessaNegativacaoSerasa, u"93"}, {toRemessaExcluirNegativacaoSerasa, u"94"}, {toRemessaRegistrar, u"01"}};
  for (const auto& [tipo, codigo] : movimentos) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    l = Gerar("CNAB240");
    for (int i : {2, 3, 4}) EXPECT_EQ(l[static_cast<size_t>(i)].substr(15, 2), codigo) << ToUtf8(EnumName(tipo));
  }
  // C004 has no code for waiving interest: refused, never sent as a registration.
  t.OcorrenciaOriginal().SetTipo(toRemessaDispensarJuros);
  EXPECT_TRUE(GerarRemessa(7).starts_with(u"O Banco Cecred não recebe a instrução toRemessaDispensarJuros no arquivo "
                                          u"de remessa CNAB 240"));
}

// A protest instruction (09) carries the protest's days in C026 and C027, which the bank needs
// ("1" and 5 to 15 calendar days): one without them was written as "3" "00" beside it, a protest
// and "do not protest" in one record, and is refused naming the protest date. An instruction that
// writes the title off or withdraws its protest (02, 10, 11, 41) asks for none, whatever the title
// was registered with.
TEST_F(ExportsCecred, Cnab240ProtestInstructionsAndTheProtestFields) {
  using enum TZuvoCodigoNegativacao;
  ASSERT_EQ(teste::NovoTituloDireto(Simples240()), u"OK");
  TZuvoTitulo& t = Titulo(0);
  t.OcorrenciaOriginal().SetTipo(toRemessaProtestar);
  opcoes.LayoutRemessa = "CNAB240";
  ASSERT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  EXPECT_EQ(GerarRemessa(1), u"A instrução toRemessaProtestar leva ao Banco Cecred os dias de protesto (posições 221 a "
                             u"223 do segmento P), e o título não os tem: informe a data de protesto (pDataProtesto) "
                             u"ou os dias de protesto (DiasDeProtesto)");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "remessa.txt"));
  // The host's protest code without days would be a protest in none.
  t.OcorrenciaOriginal().SetTipo(toRemessaRegistrar);
  t.SetCodigoNegativacao(cnProtestarCorrido);
  EXPECT_EQ(GerarRemessa(1), u"O Banco Cecred protesta de 5 a 15 dias corridos após o vencimento (posições 222 a 223 "
                             u"do segmento P), e o título pede o protesto sem os dias: informe a data de protesto "
                             u"(pDataProtesto) ou os dias de protesto (DiasDeProtesto)");
  t.SetDataProtesto(t.Vencimento() + 10);
  for (const TZuvoTipoOcorrencia tipo : {toRemessaRegistrar, toRemessaProtestar}) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    EXPECT_EQ(Gerar("CNAB240")[2].substr(220, 4), u"1" u"10" u"2") << ToUtf8(EnumName(tipo));
  }
  for (const TZuvoTipoOcorrencia tipo : {toRemessaBaixar, toRemessaCancelarInstrucaoProtestoBaixa,
                                         toRemessaSustarProtestoManterCarteira, toRemessaCancelarInstrucaoProtesto}) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    for (const TZuvoCodigoNegativacao codigo : {cnProtestarCorrido, cnNenhum}) {
      t.SetCodigoNegativacao(codigo);
      EXPECT_EQ(Gerar("CNAB240")[2].substr(220, 3), u"3" u"00") << ToUtf8(EnumName(tipo));
    }
  }
}

// C026 to C029 of the Ailos manual: protest ("1") or negative listing ("2") of 5 to 15 calendar
// days, one or the other; the write-off "1" with its calendar days, or "2".
TEST_F(ExportsCecred, Cnab240ProtestNegativeListingAndWriteOff) {
  using enum TZuvoCodigoNegativacao;
  ASSERT_EQ(teste::NovoTituloDireto(Simples240()), u"OK");
  TZuvoTitulo& t = Titulo(0);
  t.SetDiasDeProtesto(15);
  t.SetDataBaixa(t.Vencimento() + 47);
  auto l = Gerar("CNAB240");
  EXPECT_EQ(l[2].substr(220, 7), u"1" u"15" u"1" u"047");
  t.SetDiasDeProtesto(16);
  EXPECT_EQ(GerarRemessa(1), u"Protesto (16 dias corridos): o registro do Banco Cecred só recebe protesto de 5 a 15 "
                             u"dias corridos");
  t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diUteis);
  t.SetDiasDeProtesto(5);
  EXPECT_EQ(GerarRemessa(1), u"Protesto (5 dias úteis): o registro do Banco Cecred só recebe protesto de 5 a 15 dias "
                             u"corridos");
  t.SetDiasDeProtesto(0);
  t.SetDataBaixa(0);
  t.SetCodigoNegativacao(cnNegativar);
  t.SetDiasDeNegativacao(5);
  l = Gerar("CNAB240");
  EXPECT_EQ(l[2].substr(220, 7), u"2" u"05" u"2" u"   ");
  t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diCorridos);
  t.SetDiasDeProtesto(10);
  EXPECT_EQ(GerarRemessa(1), u"O Banco Cecred não recebe o protesto junto da negativação: o segmento P (posições 221 "
                             u"a 223) leva um ou outro");
}

TEST_F(ExportsCecred, Cnab240RefusesWhatItCannotWrite) {
  ASSERT_EQ(teste::NovoTituloDireto(Simples240()), u"OK");
  Boleto().Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoPreEmite);
  opcoes.LayoutRemessa = "CNAB240";
  ASSERT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  EXPECT_EQ(GerarRemessa(1), u"Banco Cecred: a emissão pré-emitida pelo banco não tem código na remessa CNAB 240");
  Boleto().Cedente().SetResponEmissao(TZuvoResponEmissao::tbCliEmite);
  Titulo(0).SetDiasDeProtesto(100);
  Titulo(0).SetCodigoNegativacao(TZuvoCodigoNegativacao::cnProtestarCorrido);
  Titulo(0).SetDataProtesto(Titulo(0).Vencimento() + 100);
  EXPECT_NE(GerarRemessa(1), u"OK");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "remessa.txt"));
}

// --- CNAB 400 ---------------------------------------------------------------------------------

TEST_F(ExportsCecred, Cnab400TwoTitlesTheFirstWithAFine) {
  Host::Titulo t1 = Base();
  t1.Carteira = "17";
  t1.DataProtesto = "20/04/2024";
  ASSERT_EQ(teste::NovoTituloDireto(t1), u"OK");
  ASSERT_EQ(teste::NovoTituloDireto(Simples()), u"OK");
  Titulo(0).SetCaracTitulo(TZuvoCaracTitulo::tcDescontada);
  const auto l = Gerar("CNAB400");
  ASSERT_EQ(l.size(), 5u);

  Registro header;
  header(1, 19, u"01REMESSA01COBRANCA").Brancos(20, 26)(27, 30, u"0101")(31, 31, u"5")(32, 39, u"00012345")
      (40, 40, u"6")(41, 46, u"000000").A(47, 76, u"EMPRESA TESTE LTDA").A(77, 94, u"085CECRED")
      (95, 100, u"150324")(101, 107, u"0000007").Brancos(108, 129)(130, 136, u"0123456").Brancos(137, 394)
      (395, 400, u"000001");
  EXPECT_EQ(l[0], header.Texto());

  Registro detalhe;
  detalhe(1, 1, u"7")(2, 3, u"02")(4, 17, u"11222333000181")(18, 21, u"0101")(22, 22, u"5")(23, 30, u"00012345")
      (31, 31, u"6")(32, 38, u"0123456").Brancos(39, 63)(64, 80, u"00123456000000123")(81, 84, u"0000")
      .Brancos(85, 87).Brancos(88, 88).Brancos(89, 91)(92, 94, u"001")(95, 101, u"0000000")(102, 106, u"04DSC")
      (107, 108, u"17")(109, 110, u"01").A(111, 120, u"NF-1001")(121, 126, u"100424")(127, 139, u"0000000123456")
      (140, 142, u"085")(143, 146, u"0000").Brancos(147, 147)(148, 149, u"01")(150, 150, u"A")(151, 156, u"010324")
      (157, 158, u"06")(159, 160, u"00")(161, 173, u"0000000000041")(174, 179, u"050424")
      (180, 192, u"0000000001000").Zeros(193, 205)(206, 218, u"0000000000500")(219, 220, u"01")
      (221, 234, u"00012345678909").A(235, 271, u"JOAO DA SILVA").Brancos(272, 274)
      .A(275, 314, u"RUA DAS FLORES, 100").A(315, 326, u"CENTRO")(327, 334, u"89010100").A(335, 349, u"BLUMENAU")
      (350, 351, u"SC").A(352, 391, u"NAO RECEBER APOS 30 DIAS")(392, 393, u"10").Brancos(394, 394)
      (395, 400, u"000002");
  EXPECT_EQ(l[1], detalhe.Texto());

  Registro multa;
  multa(1, 1, u"5")(2, 3, u"99")(4, 4, u"2")(5, 10, u"120424")(11, 22, u"000000000200").Brancos(23, 394)
      (395, 400, u"000003");
  EXPECT_EQ(l[2], multa.Texto());

  // The seven-digit postal code goes as its eight digits: a blank in the numeric field is no digit.
  Registro detalhe2;
  detalhe2(1, 1, u"7")(2, 3, u"02")(4, 17, u"11222333000181")(18, 21, u"0101")(22, 22, u"5")(23, 30, u"00012345")
      (31, 31, u"6")(32, 38, u"0123456").Brancos(39, 63)(64, 80, u"00123456000000124")(81, 84, u"0000")
      .Brancos(85, 91)(92, 94, u"001")(95, 101, u"0000000").Brancos(102, 106)(107, 108, u"01")(109, 110, u"01")
      .A(111, 120, u"NF-1002")(121, 126, u"100424")(127, 139, u"0000000010000")(140, 142, u"085")
      (143, 146, u"0000").Brancos(147, 147)(148, 149, u"02")(150, 150, u"N")(151, 156, u"010324")
      (157, 158, u"00")(159, 160, u"00").Zeros(161, 173)(174, 179, u"000000").Zeros(180, 192).Zeros(193, 205)
      .Zeros(206, 218)(219, 220, u"01")(221, 234, u"00012345678909").A(235, 271, u"JOAO DA SILVA")
      .Brancos(272, 274).A(275, 314, u"RUA DAS FLORES, 100").A(315, 326, u"CENTRO")(327, 334, u"89010100")
      .A(335, 349, u"BLUMENAU")(350, 351, u"SC").Brancos(352, 391).Brancos(392, 393).Brancos(394, 394)
      (395, 400, u"000004");
  EXPECT_EQ(l[3], detalhe2.Texto());

  Registro trailer;
  trailer(1, 1, u"9").Brancos(2, 394)(395, 400, u"000005");
  EXPECT_EQ(l[4], trailer.Texto());
  // The kind of document is not rewritten by this family.
  EXPECT_EQ(Titulo(0).EspecieDoc(), u"DM");
}

TEST_F(ExportsCecred, Cnab400FieldRules) {
  ASSERT_EQ(teste::NovoTituloDireto(Simples()), u"OK");
  TZuvoTitulo& t = Titulo(0);
  // Collection kind: only wallets 11 and 17 carry it.
  const std::tuple<const char16_t*, TZuvoCaracTitulo, const char16_t*> cobrancas[] = {
      {u"17", TZuvoCaracTitulo::tcDescontada, u"04DSC"}, {u"11", TZuvoCaracTitulo::tcVinculada, u"02VIN"},
      {u"17", TZuvoCaracTitulo::tcVendor, u"08VDR"},     {u"17", TZuvoCaracTitulo::tcCaucionada, u"     "},
      {u"9", TZuvoCaracTitulo::tcDescontada, u"     "}};
  for (const auto& [carteira, carac, esperado] : cobrancas) {
    t.SetCarteira(carteira);
    t.SetCaracTitulo(carac);
    EXPECT_EQ(Gerar("CNAB400")[1].substr(101, 5), esperado);
  }
  // A write-off: instruction 02, first instruction 44, no days.
  t.OcorrenciaOriginal().SetTipo(toRemessaBaixar);
  t.SetDataProtesto(t.Vencimento() + 10);
  auto l = Gerar("CNAB400");
  EXPECT_EQ(l[1].substr(108, 2), u"02");
  EXPECT_EQ(l[1].substr(156, 2), u"44");
  EXPECT_EQ(l[1].substr(391, 2), u"  ");
  // A protest date on the due date protests nothing: refused before any record.
  t.OcorrenciaOriginal().SetTipo(toRemessaProtestar);
  t.SetDataProtesto(t.Vencimento());
  EXPECT_EQ(GerarRemessa(7),
            u"Data de protesto (pDataProtesto) 10/04/2024 não é posterior ao vencimento (pVencimento) 10/04/2024");
  t.SetDataProtesto(0);
  // Fine of 2.5%, whatever the fine code.
  t.OcorrenciaOriginal().SetTipo(toRemessaRegistrar);
  t.SetPercentualMulta(2.5);
  t.SetCodigoMulta(TZuvoCodigoMulta::cmValorFixo);
  l = Gerar("CNAB400");
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[2].substr(0, 22), u"5992120424000000000250");

  const std::pair<TZuvoTipoOcorrencia, const char16_t*> instrucoes[] = {
      {toRemessaBaixar, u"02"}, {toRemessaConcederAbatimento, u"04"}, {toRemessaCancelarAbatimento, u"05"},
      {toRemessaAlterarVencimento, u"06"}, {toRemessaAlterarControleParticipante, u"07"},
      {toRemessaAlterarNumeroControle, u"08"}, {toRemessaProtestar, u"09"},
      {toRemessaCancelarInstrucaoProtestoBaixa, u"10"}, {toRemessaCancelarInstrucaoProtesto, u"10"},
      {toRemessaDispensarJuros, u"11"}, {toRemessaAlterarNomeEnderecoSacado, u"12"},
      {toRemessaOutrasOcorrencias, u"31"}, {toRemessaCancelarDesconto, u"32"}};
  for (const auto& [tipo, codigo] : instrucoes) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    // A concession of abatement takes the abatement to the bank.
    t.SetValorAbatimento(tipo == toRemessaConcederAbatimento ? Currency::FromCents(500) : Currency());
    EXPECT_EQ(Gerar("CNAB400")[1].substr(108, 2), codigo);
  }
  t.SetValorAbatimento(Currency());
  t.OcorrenciaOriginal().SetTipo(toRemessaConcederDesconto);
  EXPECT_TRUE(GerarRemessa(7).starts_with(u"O Banco Cecred não recebe a instrução toRemessaConcederDesconto no "
                                          u"arquivo de remessa CNAB 400"));
  t.OcorrenciaOriginal().SetTipo(toRemessaRegistrar);
  // Kinds of document.
  const std::pair<const char16_t*, const char16_t*> especies[] = {
      {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"RC", u"05"}, {u"LC", u"08"},
      {u"DS", u"12"}, {u"ND", u"13"}, {u"13", u"13"}};
  for (const auto& [especie, codigo] : especies) {
    t.SetEspecieDoc(especie);
    EXPECT_EQ(Gerar("CNAB400")[1].substr(147, 2), codigo);
  }
  // Banco do Brasil's table has no ME: written as 00 before, refused.
  t.SetEspecieDoc(u"ME");
  opcoes.LayoutRemessa = "CNAB400";
  ASSERT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  EXPECT_TRUE(GerarRemessa(7).starts_with(u"Espécie do documento (pEspecieDoc) \"ME\""));
}

// Banco do Brasil's "Para Comando 09 – Instrução para Protestar", whose records the layout writes:
// the instruction at 157-158 is the term itself ("03" to "05" business days, "06" to "30", "35",
// "40", "45" calendar days) and "00" has the bank protest in its 5 business days; 392-393 are read
// only beside "01". "06" with the days at 392-393 asked a protest on the sixth day.
TEST_F(ExportsCecred, Cnab400ProtestInstructionCarriesItsTerm) {
  ASSERT_EQ(teste::NovoTituloDireto(Simples()), u"OK");
  TZuvoTitulo& t = Titulo(0);
  t.OcorrenciaOriginal().SetTipo(toRemessaProtestar);
  const struct {
    int dias;
    TZuvoTipoDiasIntrucao tipo;
    const char16_t* instrucao;
  } casos[] = {{0, TZuvoTipoDiasIntrucao::diCorridos, u"00"}, {10, TZuvoTipoDiasIntrucao::diCorridos, u"10"},
               {45, TZuvoTipoDiasIntrucao::diCorridos, u"45"}, {4, TZuvoTipoDiasIntrucao::diUteis, u"04"}};
  for (const auto& caso : casos) {
    t.SetTipoDiasProtesto(caso.tipo);
    t.SetDiasDeProtesto(caso.dias);
    const auto l = Gerar("CNAB400");
    EXPECT_EQ(l[1].substr(108, 2), u"09");
    EXPECT_EQ(l[1].substr(156, 4), std::u16string(caso.instrucao) + u"00") << caso.dias;
    EXPECT_EQ(l[1].substr(391, 2), u"  ") << caso.dias;
  }
  t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diCorridos);
  t.SetDiasDeProtesto(31);
  EXPECT_EQ(GerarRemessa(7), u"Protesto (31 dias corridos): o registro do Banco Cecred só recebe protesto no 3º, 4º ou "
                             u"5º dia útil, ou de 6 a 30, 35, 40 ou 45 dias corridos");
  // The registration keeps "06" and the days at 392-393.
  t.OcorrenciaOriginal().SetTipo(toRemessaRegistrar);
  const auto l = Gerar("CNAB400");
  EXPECT_EQ(l[1].substr(156, 4), u"0600");
  EXPECT_EQ(l[1].substr(391, 2), u"31");
}

// Banco do Brasil's note 14: the fine record "deve ser utilizado somente quando o campo 21.7 –
// Comando – for igual a 01". An instruction to a title with a fine is its detail alone.
TEST_F(ExportsCecred, Cnab400FineRecordOnlyWithTheRegistration) {
  ASSERT_EQ(teste::NovoTituloDireto(Base()), u"OK");
  TZuvoTitulo& t = Titulo(0);
  EXPECT_EQ(Gerar("CNAB400").size(), 4u);
  for (const TZuvoTipoOcorrencia tipo : {toRemessaBaixar, toRemessaAlterarVencimento, toRemessaConcederAbatimento}) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    const auto l = Gerar("CNAB400");
    ASSERT_EQ(l.size(), 3u) << ToUtf8(EnumName(tipo));
    EXPECT_EQ(l[1].substr(0, 1), u"7");
    EXPECT_EQ(l[2].substr(0, 1), u"9");
  }
}

TEST_F(ExportsCecred, Cnab400RefusesAWalletThatIsNotANumber) {
  ASSERT_EQ(teste::NovoTituloDireto(Simples()), u"OK");
  Titulo(0).SetCarteira(u"AB");
  opcoes.LayoutRemessa = "CNAB400";
  ASSERT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  EXPECT_EQ(GerarRemessa(1),
            u"Carteira (pCarteira): o valor AB tem letras e não pode ser gravado no código de barras, que só aceita "
            u"dígitos");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "remessa.txt"));
}

}  // namespace
}  // namespace tavro::teste_cecred
