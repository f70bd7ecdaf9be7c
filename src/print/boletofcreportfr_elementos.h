/*
 * Gives the print form's handlers typed access to the report elements they change while printing,
 * and gives their refusal messages the Portuguese names of the data. The creation methods store
 * raw pointers in one Elementos object, held by the form as e, and the BeforePrint handlers later
 * write the current title's texts through them. Compensation forms are grouped as Ficha, so that
 * PreencherFicha can serve several layouts with one routine. The pointers have to be set before a
 * handler runs, and nothing here deletes what they point to.
 */
#pragma once
// The named elements of the print form's reports: the ones its handlers fill or show and hide.

#include "print/boletofcreportfr.h"

namespace tavro {

// The data that long texts carry, as the refusal of one that its box cannot hold names them.
namespace dado {
// These arrays convert to the std::u16string that the stacked Memo helper takes as its dado
// argument. They are message text rather than lookup keys, so a change of wording changes what the
// user reads.
inline constexpr char16_t Cedente[] = u"Nome do beneficiário";
inline constexpr char16_t EnderecoCedente[] = u"Endereço do beneficiário";
inline constexpr char16_t Fantasia[] = u"Nome fantasia do beneficiário";
inline constexpr char16_t Sacado[] = u"Nome do pagador";
inline constexpr char16_t EnderecoSacado[] = u"Endereço do pagador";
inline constexpr char16_t DocumentoSacado[] = u"Documento do pagador";
// The guarantor's name and address have separate names, so a refusal can tell which of the two was
// too long.
inline constexpr char16_t Avalista[] = u"Sacador/avalista";
inline constexpr char16_t EnderecoAvalista[] = u"Endereço do sacador/avalista";
inline constexpr char16_t TelefoneCedente[] = u"Telefone do beneficiário";
// Kept apart from Orientacoes because the payer's receipt has a memo for each, txtInstrucoes2 and
// txtOrientacoesBanco.
inline constexpr char16_t Instrucoes[] = u"Texto das instruções";
inline constexpr char16_t Orientacoes[] = u"Texto das orientações do banco";
inline constexpr char16_t NumeroDocumento[] = u"Número do documento";
inline constexpr char16_t EspecieDoc[] = u"Espécie do documento";
inline constexpr char16_t LocalPagamento[] = u"Local de pagamento";
inline constexpr char16_t UsoBanco[] = u"Uso do banco";
// Belongs to the currency box, which Ficha calls just Especie; Ficha's EspecieDoc is the document
// kind. Swapping the two would blame the wrong datum.
inline constexpr char16_t EspecieMoeda[] = u"Espécie da moeda";
inline constexpr char16_t Competencia[] = u"Competência";
inline constexpr char16_t Detalhamento[] = u"Detalhamento do boleto";
inline constexpr char16_t CIP[] = u"CIP";
inline constexpr char16_t SoftwareHouse[] = u"Texto lateral da software house";
}  // namespace dado

// Boxes that PreencherFicha fills, each with the text every layout prints in it: bank logo and
// code, digitable line, payment place, due date, beneficiary line and code, document date,
// number and kind, acceptance, processing date, nosso número, bank use, CIP, wallet, currency,
// value, instruction lines, payer name and document, barcode and PIX QR code. Boxes a band has
// not got stay null.
struct TZuvoBoletoFCReportFr::Ficha {
  // Kept beside QrCode because printEMVPix needs the band as well as the image to place the code
  // above the other elements.
  TRLBand* Banda = nullptr;
  // CarregarLogoBanco can serve several logo boxes from one lookup: an empty fLogoBanco means not
  // yet searched, while one holding a null pointer means searched and not found.
  TRLImage *Logo = nullptr, *QrCode = nullptr;
  // LinhaDocumento and LinhaUsoBanco take the Ficha by reference so that the labels they create
  // stay recorded in it. Null is the only sign that a layout lacks a box, so test a pointer before
  // use. A layout that prints one of these texts differently must write it after PreencherFicha,
  // or the common text replaces it.
  TRLLabel *NumeroBanco = nullptr, *LinhaDigitavel = nullptr, *Vencimento = nullptr, *Cedente = nullptr,
           *CodigoCedente = nullptr, *DataDocumento = nullptr, *NumeroDocumento = nullptr, *EspecieDoc = nullptr,
           *Aceite = nullptr, *DataProcessamento = nullptr, *NossoNumero = nullptr, *UsoBanco = nullptr, *CIP = nullptr,
           *Carteira = nullptr, *Especie = nullptr, *Valor = nullptr, *Pagador = nullptr, *DocumentoPagador = nullptr;
  TRLMemo *LocalPagamento = nullptr, *Instrucoes = nullptr;
  TRLBarcode* Barras = nullptr;
  // Boxes of the detailed invoice's form that the services form has not got, and the payer's
  // address lines both have: filled by their own handlers.
  TRLLabel *EnderecoCedente = nullptr, *EnderecoPagador = nullptr, *CidadePagador = nullptr, *Avalista = nullptr,
           *RotuloCIP = nullptr;
  // Caption, value and rule of the CIP box are three separate elements (RotuloCIP, CIP, TracoCIP).
  // Treat them together when showing or hiding the box, or a stray line or caption remains.
  TRLDraw* TracoCIP = nullptr;
};

// One object serves the seven reports, so element names must be unique across layouts. The form
// declares e before the reports, so the reports are destroyed first; that is harmless because this
// struct's destructor never follows its pointers. Side texts differ in number: the detailed
// invoice has two, BoletoCarne and BoletoReciboTopo none, the other four one, which fits the two
// optional labels of LigarEventos.
struct TZuvoBoletoFCReportFr::Elementos {
  // LayoutBoleto
  TRLAngleLabel* txtSwHouse = nullptr;
  // Several driver layouts share this report and differ in the optional band shown, so the bands
  // are kept for switching visibility as well as for filling.
  TRLBand *rlbndComprovanteEntrega2 = nullptr, *RLBandPix = nullptr, *RLBand4 = nullptr, *RLBand1 = nullptr,
          *RLBand2 = nullptr;

  // RLBand1: payer's receipt
  TRLImage* imgBanco2 = nullptr;
  TRLLabel *txtNumeroBanco2 = nullptr, *txtDataVencimento2 = nullptr, *txtNomeCedente2 = nullptr,
           *txtCodigoCedente2 = nullptr, *txtNossoNumero2 = nullptr, *txtDataDocumento2 = nullptr,
           *txtDataProcessamento2 = nullptr, *txtNumeroDocumento2 = nullptr, *txtEspecieDoc2 = nullptr,
           *txtAceite2 = nullptr, *txtCarteira2 = nullptr, *txtUsoBanco2 = nullptr, *txtEspecie2 = nullptr,
           *txtQuantidade2 = nullptr, *txtValorDocumento2 = nullptr, *txtValorMoeda2 = nullptr, *txtDesconto2 = nullptr,
           *txtMoraMulta2 = nullptr, *txtValorCobrado2 = nullptr, *lblPagador2 = nullptr, *txtNomePagador2 = nullptr,
           *txtCpfCnpjPagador2 = nullptr, *txtEndPagador2 = nullptr, *txtReferencia2 = nullptr, *lblSacador2a = nullptr,
           *txtNomeSacadorAval2 = nullptr, *txtCodigoBaixa2 = nullptr, *lblSacador2b = nullptr,
           *txtEndSacadorAval2 = nullptr;
  // Boxes whose lines are separate data must be memos: PorDado, which names each line's datum, has
  // no label overload.
  TRLMemo *lblLocalPagto = nullptr, *txtEndCedente = nullptr, *txtInstrucoes2 = nullptr, *txtOrientacoesBanco = nullptr;
  TRLDraw* rlBarraOrientbanco = nullptr;

  // RLBand2: compensation form
  TRLImage *imgBanco3 = nullptr, *imgQrCodePixLayoutBoleto = nullptr;
  // This form is stored as single pointers, not as a Ficha. To use PreencherFicha on it, a handler
  // has to set up a Ficha that points here, for example Vencimento to txtDataVencimento3; a
  // temporary one is enough, since Ficha owns nothing.
  TRLLabel *txtNumeroBanco3 = nullptr, *txtLinhaDigitavel = nullptr, *txtDataVencimento3 = nullptr,
           *txtNomeCedente3 = nullptr, *txtCodigoCedente3 = nullptr, *txtDataDocumento3 = nullptr,
           *txtNumeroDocumento3 = nullptr, *txtEspecieDoc3 = nullptr, *txtAceite3 = nullptr,
           *txtDataProcessamento3 = nullptr, *txtNossoNumero3 = nullptr, *lblCIP1 = nullptr, *txtUsoBanco3 = nullptr,
           *txtCIP1 = nullptr, *txtCarteira3 = nullptr, *txtEspecie3 = nullptr, *txtValorDocumento3 = nullptr,
           *txtNomePagador3 = nullptr, *txtCpfCnpjPagador3 = nullptr, *txtEndPagador3 = nullptr,
           *txtNomeSacadorAval3 = nullptr, *txtEndSacadorAval3 = nullptr;
  // The suffix differs from its neighbours: txtEndCedente1 is the address in this form, while
  // txtEndCedente without a number is the one in the payer's receipt.
  TRLMemo *txtLocalPagamento3 = nullptr, *txtEndCedente1 = nullptr, *txtInstrucoes3 = nullptr;
  // Goes with lblCIP1 and txtCIP1; the three form one box.
  TRLDraw* rlCIP1 = nullptr;
  TRLBarcode* imgCodigoBarra = nullptr;

  // RLBand4: delivery receipt
  TRLImage *imgBanco4 = nullptr, *imgLogoEmpresaBoleto = nullptr;
  TRLLabel *txtNumeroBanco4 = nullptr, *txtNomeCedente4 = nullptr, *txtCodigoCedente4 = nullptr,
           *txtNomeSacado4 = nullptr, *txtNossoNumero4 = nullptr, *txtDataVencimento4 = nullptr,
           *txtNumeroDocumento4 = nullptr, *txtEspecie4 = nullptr, *txtValorDocumento4 = nullptr,
           *lblLocalPagto4 = nullptr, *txtDataProcessamento4 = nullptr;

  // rlbndComprovanteEntrega2: second delivery receipt
  TRLImage* imgBanco5 = nullptr;
  // The number in a name does not reliably tell the band: txtDesconto4 and txtValorCobrado4 belong
  // to this second receipt, not to RLBand4.
  TRLLabel *txtNumeroBanco5 = nullptr, *txtLinhaDigitavelComprovanteRec = nullptr, *txtDataVencimento5 = nullptr,
           *txtNossoNumero5 = nullptr, *txtValorDocumento5 = nullptr, *txtDesconto4 = nullptr, *txtMoraMulta5 = nullptr,
           *txtDataDocumento5 = nullptr, *txtNumeroDocumento5 = nullptr, *txtEspecie5 = nullptr,
           *txtCodigoCedente5 = nullptr, *txtDataProcessamento5 = nullptr, *txtValorCobrado4 = nullptr;
  TRLMemo *rlmCedente5 = nullptr, *rlmPagador5 = nullptr;

  // RLBandPix: PIX block
  TRLLabel *txtCedentePix = nullptr, *txtCNPJCedentePix = nullptr, *txtEnderecoPIX = nullptr, *txtValorPix = nullptr;
  // Separate from imgQrCodePixLayoutBoleto in the compensation form. printEMVPix shows or hides
  // just the image it is given, so each needs its own call for each title.
  TRLImage* imgQRCodePix = nullptr;

  // BoletoCarne, RLBand3
  TRLBand* RLBand3 = nullptr;
  TRLImage *ImgLoja = nullptr, *imgBancoCarne = nullptr, *imgQRCodePixCarne = nullptr;
  // Several data have two labels within this one band, such as txtNossoNumCan and
  // txtNossoNumeroCarne, or txtVencCanhoto and txtVencCarne2. Fill both from the same title, or
  // the two parts of the slip disagree.
  TRLLabel *txtNumeroBanco = nullptr, *txtLinhaDigitavelCarne = nullptr, *txtParcela = nullptr, *txtTotPar = nullptr,
           *txtVencCanhoto = nullptr, *txtVencCarne2 = nullptr, *txtCodCedenteCarne = nullptr,
           *txtCodCedenteCarne2 = nullptr, *txtDataDocto = nullptr,
           *txtNumeroDocto = nullptr, *txtEspecieDoc = nullptr, *txtAceite = nullptr, *txtDataProces = nullptr,
           *txtNossoNumCan = nullptr, *lblCIP4 = nullptr, *txtValorCarne = nullptr, *txtUsoBanco = nullptr,
           *txtCIP4 = nullptr, *txtCarteira = nullptr, *txtValorCar = nullptr, *txtNumeroDocumentoCarne = nullptr,
           *txtNossoNumeroCarne = nullptr, *txtCPFCarne2 = nullptr;
  TRLMemo *txtLocal = nullptr, *mIntrucoes = nullptr, *memoEndCedenteCarne = nullptr, *txtNomeSacadoCarne = nullptr,
          *txtOrientacoesBancoCarne = nullptr, *txtCPF = nullptr, *txtCedenteCarne = nullptr, *txtSacadoCarne = nullptr,
          *txtNomeSacadorAval4 = nullptr;
  // Goes with lblCIP4 and txtCIP4; the three form one box.
  TRLDraw* rlCIP4 = nullptr;
  TRLBarcode* imgBarrasCarne = nullptr;

  // BoletoReciboTopo, RLBand5: the payer's receipt on top, then the compensation form
  TRLBand* RLBand5 = nullptr;
  // Held by value, which is why Ficha must be defined before this struct. It covers the
  // compensation form; the receipt's boxes below are outside it and need their texts set
  // separately.
  Ficha RecTop;
  TRLImage* imgBancoRecTop = nullptr;
  TRLLabel *txtNumeroBancoRecTop = nullptr, *txtLinhaDigitavelRecTopRecPag = nullptr, *txtNomeCedenteRecTop = nullptr,
           *txtCodigoCedenteRecTop = nullptr, *txtNomeSacadoRecTop = nullptr, *txtNossoNumeroRecTop = nullptr,
           *txtDataVencimentoRecTop = nullptr, *txtNumeroDocumentoRecTop = nullptr, *txtEspecieRecTop = nullptr,
           *txtValorDocumentoRecTop = nullptr, *txtEndCedenteRecTop1 = nullptr, *txtEnderecoSacadoRecTop1 = nullptr,
           *txtCidadeSacadoRecTop1 = nullptr, *txtSacadorAvalistaRecTop1 = nullptr;
  TRLMemo* txtOrientacoesBancoRecTop1 = nullptr;

  // LayoutFaturaDetal: invoice head, detail box, receipt, compensation form, back page
  TRLAngleLabel *txtSwHouseCentDet = nullptr, *txtSwHouseDet = nullptr;
  // Verso takes the title as an argument, unlike the band handlers, so it has to be called by code
  // that has already fetched it.
  TRLBand *RLBandReciboPagDetal = nullptr, *RLBandDetalhamento = nullptr, *RLBand6 = nullptr, *RLBand8 = nullptr,
          *rlVerso = nullptr;
  TRLImage* imgBancoTopDet = nullptr;
  TRLLabel *txtDataDocumentoTopDet = nullptr, *txtCompetenciaTopDet = nullptr, *txtValorDocumentoTopDet = nullptr,
           *txtNumeroDocumentoTopDet = nullptr, *txtDataVencimentoTopDet = nullptr, *txtCodigoBaixaTopDet = nullptr;
  TRLMemo *txtNomeCedenteTopDet = nullptr, *txtEnderecoCedenteTopDet = nullptr, *txtCidadeCedenteTopDet = nullptr,
          *txtNomeSacadoTopDet = nullptr, *txtEnderecoSacadoTopDet = nullptr, *txtCidadeSacadoTopDet = nullptr;
  TRLMemo* txtDetalhamento = nullptr;
  // Receipt and compensation form each have a Ficha, so PreencherFicha runs once for each with the
  // same title.
  Ficha RecPagDet, Det;
  TRLLabel *txtEndCedenteRecPagDet = nullptr, *txtNomePagadorRecPagDet = nullptr, *txtEndPagadorRecPagDet = nullptr;
  TRLImage *imgVersoBancoTopDet = nullptr, *imgVersoBancoTopDet2 = nullptr;
  // The back page splits addresses into street, district, city and CEP boxes, so the helpers that
  // return a whole address on one line do not fit here; RuaSacado gives just the payer's street,
  // number and complement.
  TRLLabel *txtEmpNome = nullptr, *txtEmpNome2 = nullptr, *txtDestinatarioNome = nullptr,
           *txtDestinatarioEndereco = nullptr, *txtDestinatarioBairro = nullptr, *txtDestinatarioCidade = nullptr,
           *txtDestinatarioCEP = nullptr, *txtRemententeNome = nullptr, *txtRemetenteEndereco = nullptr,
           *txtRemetenteBairro = nullptr, *txtRemetenteCidade = nullptr, *txtRemetenteCep = nullptr;

  // LayoutTermica, RLBand7: stub and compensation form along the roll
  TRLAngleLabel* txtSwHouse80mm = nullptr;
  TRLBand* RLBand7 = nullptr;
  Ficha Ter;
  TRLImage* lTerImgBanco2 = nullptr;
  TRLLabel *lTertxtParcela = nullptr, *lTertxtTotPar = nullptr, *lTertxtDataVencimento2 = nullptr,
           *lTertxtCodCedente2 = nullptr, *ltertxtValorDocumento2 = nullptr, *lTertxtNumeroDocumento2 = nullptr,
           *lTertxtNossoNumero2 = nullptr;
  // Payer lines are memos here, whereas Pagador and DocumentoPagador in Ficha are labels, so they
  // are kept outside Ter.
  TRLMemo *lTertxtEndCedente = nullptr, *lTerMemoCedente = nullptr, *lTertxtNomePagador2 = nullptr,
          *lTertxtOrientacoesBanco = nullptr, *lTertxtCpfCnpjPagador2 = nullptr, *lTertxtNomePagador = nullptr,
          *lTertxtEndPagador = nullptr, *lTertxtNomeSacado = nullptr;

  // LayoutServicos: large receipt with the service detail, compensation form at the foot
  TRLAngleLabel* txtSwHouseServicos = nullptr;
  TRLBand *RLBandServicosTopo = nullptr, *RLBandTituloServicos = nullptr;
  // The two forms sit in different bands with a handler each. CriarFichaFatura called with
  // servicos true leaves out the CIP and guarantor boxes, so those pointers stay null and code
  // shared with Det must allow for it.
  Ficha ServTopo, Serv;
  // CarregarLogoEmpresa takes the title, unlike the bank logo's loader, so this image has to be
  // loaded again for each record.
  TRLImage* imgLogoEmpresaServicos = nullptr;
  TRLLabel *txtDescontoTopServicos = nullptr, *txtDataDocumentoTopServicos2 = nullptr,
           *txtNumeroDocumentoTopServicos2 = nullptr;
  TRLMemo *txtCedenteTopServicos = nullptr, *txtEnderecoCedenteTopServicos = nullptr,
          *txtNomeSacadoTopServicos = nullptr, *txtEnderecoSacadoTopServicos = nullptr, *txtDetalhamentoServicos = nullptr;

  // LayoutCarneA5, RLBandCarneA5Topo: receipt on top, compensation form below the cut
  TRLAngleLabel* txtCA5Sw = nullptr;
  TRLBand* RLBandCarneA5Topo = nullptr;
  // Both forms lie in one band, so a single handler has to fill the two from the same title.
  Ficha A5Recibo, A5;
  TRLMemo *txtNomePagador1CA5 = nullptr, *txtEnderecoPagador1CA5 = nullptr, *txtCedente1CA5 = nullptr,
          *txtEnderecoCedente1CA5 = nullptr, *txtEnderecoCedente2CA5 = nullptr, *txtNomePagador2CA5 = nullptr,
          *txtEnderecoPagador2CA5 = nullptr, *txtBenefeciario2CA5 = nullptr;
};

}  // namespace tavro
